/*
 * Create and Append open the file with O_CREAT plus O_TRUNC or O_APPEND. Writes collect in
 * pending_ and reach the file once 64 KiB have built up, at Close, or when the stream is
 * destroyed. ok_ never returns to true after a failed write, a failed close or a write after
 * Close.
 */
#include "framework/TextOutputStream.h"

#include <fcntl.h>

#include "framework/PosixFile.h"

namespace fw {
namespace {

constexpr size_t kFlushSize = 64 * 1024;

TextOutputStreamPtr OpenWith(const FolderItemPtr& file, int flags) {
  if (file == nullptr) return nullptr;
  auto f = std::make_unique<PosixFile>(PosixFile::Open(file->Path(), O_WRONLY | O_CREAT | flags));
  if (!f->IsOpen()) return nullptr;
  return std::make_shared<TextOutputStream>(std::move(f));
}

}  // namespace

TextOutputStream::TextOutputStream(std::unique_ptr<PosixFile> file) : file_(std::move(file)) {}

TextOutputStream::~TextOutputStream() {
  Close();
}

TextOutputStreamPtr TextOutputStream::Create(const FolderItemPtr& file) {
  return OpenWith(file, O_TRUNC);
}

TextOutputStreamPtr TextOutputStream::Append(const FolderItemPtr& file) {
  return OpenWith(file, O_APPEND);
}

void TextOutputStream::Write(const String& text) {
  if (!file_->IsOpen()) {
    ok_ = false;  // written after Close: lost
    return;
  }
  pending_ += text;
  if (pending_.size() >= kFlushSize) Flush();
}

void TextOutputStream::WriteLine(const String& text) {
  Write(text);
  Write(delimiter_);
}

bool TextOutputStream::Flush() {
  if (!pending_.empty() && !file_->WriteAll(pending_)) ok_ = false;
  // Pending bytes are dropped even when the write fails, so they are never tried again.
  pending_.clear();
  return ok_;
}

bool TextOutputStream::Close() {
  // When the file is not open, nothing is flushed and the stored ok_ is returned.
  if (file_->IsOpen()) {
    Flush();
    if (!file_->Close()) ok_ = false;
  }
  return ok_;
}

}  // namespace fw
