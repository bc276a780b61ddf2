/*
 * Reads the whole file into memory through PosixFile and then hands out lines from a single
 * forward-only byte position, pos_, shared by ReadLine and ReadAll. Open returns nil when the file
 * cannot be opened or read.
 */
#include "framework/TextInputStream.h"

#include <fcntl.h>

#include "framework/PosixFile.h"

namespace fw {

TextInputStreamPtr TextInputStream::Open(const FolderItemPtr& file) {
  if (file == nullptr) return nullptr;
  PosixFile f = PosixFile::Open(file->Path(), O_RDONLY);
  String text;
  if (!f.IsOpen() || !f.ReadToEnd(&text)) return nullptr;  // a folder fails at the read
  return FromString(std::move(text));
}

TextInputStreamPtr TextInputStream::FromString(String text) {
  return std::make_shared<TextInputStream>(std::move(text));
}

String TextInputStream::ReadLine() {
  if (pos_ >= text_.size()) return {};
  const size_t end = text_.find_first_of("\r\n", pos_);
  if (end == String::npos) {
    String line = text_.substr(pos_);
    pos_ = text_.size();
    return line;
  }
  String line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  // A line ending found at '\r' also takes a '\n' right after it, so "a\r\nb" gives "a" then "b"
  // rather than an empty line between them.
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return line;
}

String TextInputStream::ReadAll() {
  if (pos_ >= text_.size()) return {};
  String rest = text_.substr(pos_);
  pos_ = text_.size();
  return rest;
}

bool TextInputStream::EndOfFile() const {
  return pos_ >= text_.size();
}

// Clearing the text makes EndOfFile true from now on, even though pos_ goes back to 0.
void TextInputStream::Close() {
  text_.clear();
  text_.shrink_to_fit();
  pos_ = 0;
}

}  // namespace fw
