// Writing a text file. What is written is collected and goes to the file in large pieces
// and at Close (also when the stream is destroyed). Bytes are written as they stand.
#pragma once

#include <memory>

#include "framework/FolderItem.h"
#include "framework/Types.h"

namespace fw {

class PosixFile;
class TextOutputStream;
using TextOutputStreamPtr = std::shared_ptr<TextOutputStream>;

class TextOutputStream {
 public:
  // A new, empty file (an existing one is emptied first), or nil on failure.
  static TextOutputStreamPtr Create(const FolderItemPtr& file);
  // The file opened for writing at its end (made when missing), or nil on failure.
  static TextOutputStreamPtr Append(const FolderItemPtr& file);

  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  void Write(const String& text);
  // The text followed by the line end.
  void WriteLine(const String& text = {});
  // What WriteLine puts after each line: "\n" unless set.
  const String& Delimiter() const { return delimiter_; }
  void SetDelimiter(const String& delimiter) { delimiter_ = delimiter; }

  // Writes what is pending and closes the file. True when every byte reached the file
  // and nothing failed since the stream was made; later calls answer the same.
  bool Close();

  explicit TextOutputStream(std::unique_ptr<PosixFile> file);

 private:
  bool Flush();

  std::unique_ptr<PosixFile> file_;
  String pending_;
  String delimiter_ = "\n";
  bool ok_ = true;
};

}  // namespace fw
