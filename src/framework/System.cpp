/*
 * Reads the pointer position from Qt's cursor and keeps one process-wide hidden flag next to the
 * system-cursor switch. Cursors returns a single instance, created on the first call.
 */
#include "framework/System.h"

#include <QCursor>

#include "framework/CursorImpl.h"

namespace fw {
namespace {
// Shared by every SystemCursors; Hidden reports what Hide or Show last set, not a query of the
// system.
bool hidden = false;
}  // namespace

int System::MouseX() {
  // MouseX and MouseY each read the position anew, so a pointer that moves between the two calls
  // gives coordinates from different moments.
  return QCursor::pos().x();
}

int System::MouseY() {
  return QCursor::pos().y();
}

SystemCursors& System::Cursors() {
  static SystemCursors cursors;
  return cursors;
}

void SystemCursors::Hide() {
  hidden = true;
  SetSystemCursorHidden(true);
}

void SystemCursors::Show() {
  hidden = false;
  SetSystemCursorHidden(false);
}

bool SystemCursors::Hidden() const {
  return hidden;
}

MouseCursorPtr SystemCursors::StandardPointer() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Arrow);
}
MouseCursorPtr SystemCursors::InvisibleCursor() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Invisible);
}
MouseCursorPtr SystemCursors::FingerPointer() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::FingerPointer);
}
MouseCursorPtr SystemCursors::IBeam() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::IBeam);
}
MouseCursorPtr SystemCursors::Wait() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Wait);
}

}  // namespace fw
