// The keys as the program sees them: a one-character string of the classic character codes
// for the special keys (Return 13, Enter 3, Backspace 8, Tab 9, forward Delete 127, Escape 27,
// arrows left 28, right 29, up 30, down 31, Home 1, End 4, Page Up 11, Page Down 12), otherwise
// the typed text. Keys that type nothing (modifiers alone, function keys) and control
// combinations that type a control character give the empty string: no KeyDown is raised.
#pragma once

#include "framework/Types.h"

namespace fw {

// `qtKey` is a Qt::Key value, `typedText` the UTF-8 text the key typed.
String KeyFromQt(int qtKey, const String& typedText);

}  // namespace fw
