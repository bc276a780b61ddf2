// System-wide services: the system cursors, hiding the pointer, and where the pointer is.
#pragma once

#include "framework/MouseCursor.h"

namespace fw {

class SystemCursors {
 public:
  // Hides the pointer over every window of the program until Show.
  void Hide();
  void Show();
  bool Hidden() const;

  // A new cursor object on every call, as the program's cursor accessors do.
  MouseCursorPtr StandardPointer() const;
  MouseCursorPtr InvisibleCursor() const;
  MouseCursorPtr FingerPointer() const;
  MouseCursorPtr IBeam() const;
  MouseCursorPtr Wait() const;
};

class System {
 public:
  static SystemCursors& Cursors();
  // The pointer's position in screen coordinates (those of a top-level window's Left and Top).
  static int MouseX();
  static int MouseY();
};

}  // namespace fw
