// Reading a text file line by line. The file is read whole when it is opened, so later
// changes to the file do not reach the stream. Text is passed on as the bytes stand
// (UTF-8 expected, nothing converted, NUL bytes kept).
#pragma once

#include <memory>

#include "framework/FolderItem.h"
#include "framework/Types.h"

namespace fw {

class TextInputStream;
using TextInputStreamPtr = std::shared_ptr<TextInputStream>;

class TextInputStream {
 public:
  // The file's stream, or nil when `file` is nil, missing, a folder or unreadable.
  static TextInputStreamPtr Open(const FolderItemPtr& file);
  // A stream over text already in memory.
  static TextInputStreamPtr FromString(String text);

  // The next line without its line end. LF, CR LF and a lone CR each end a line; a last
  // line without a line end is a line too. At the end of the text: "".
  String ReadLine();
  // Everything from the current position to the end.
  String ReadAll();
  // True when everything has been read (also after Close). Not named EOF: that is a
  // macro of the C library.
  bool EndOfFile() const;
  void Close();

  explicit TextInputStream(String text) : text_(std::move(text)) {}

 private:
  String text_;
  size_t pos_ = 0;
};

}  // namespace fw
