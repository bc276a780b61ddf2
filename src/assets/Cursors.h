// The cursor accessors: one function per built-in cursor, named after it (pd::cancelcur(),
// pd::paintbrushcur(), pd::pencilcur(), pd::handcurs()).
//
// Each call fetches the cursor anew from the application's resources and returns a new
// object; nothing is cached. Nil when the resources hold no such cursor. Throws
// fw::NilObjectException when no application object is installed or it has no resources.
#pragma once

#include "framework/MouseCursor.h"

namespace pd {

#define PD_CURSOR(id, name, hotX, hotY) fw::MouseCursorPtr name();
#include "assets/CursorTable.inc"
#undef PD_CURSOR

}  // namespace pd
