// Framework-private: turning framework cursors into Qt cursors, and the application-wide
// blank pointer.
#pragma once

#include <QCursor>

#include "framework/MouseCursor.h"

namespace fw {

// The Qt cursor for `cursor` (the arrow for nil). A cursor drawn from a picture takes its
// opacity from its mask: black opaque, white clear, grey partial.
QCursor ToQCursor(const MouseCursorPtr& cursor);

// Hides the pointer over every window while either the application's cursor is the
// invisible one or the program hid the system cursor; shows it again when neither holds.
void SetApplicationCursorBlank(bool blank);
void SetSystemCursorHidden(bool hidden);
bool ApplicationCursorIsBlank();

}  // namespace fw
