// The system clipboard. A Clipboard object reads and writes the clipboard at once; Close is
// kept for the program's calls and does nothing.
#pragma once

#include "framework/Picture.h"
#include "framework/Types.h"

namespace fw {

class Clipboard {
 public:
  // The clipboard's plain text (line ends as the text has them); empty when it holds none.
  String Text() const;
  // Replaces what the clipboard holds with `text`.
  void SetText(const String& text);
  bool TextAvailable() const;
  // Replaces what the clipboard holds with the picture, composed through its mask; nil empties
  // the clipboard.
  void SetPicture(const PicturePtr& pic);
  bool PictureAvailable() const;
  PicturePtr Picture() const;  // nil when the clipboard holds no picture
  void Close() {}
};

}  // namespace fw
