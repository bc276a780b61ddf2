// Framework-private: Return, Enter and Escape for the default and cancel push buttons. Qt's
// default buttons work only in dialogs; the program's windows and panels route the keys here.
#pragma once

#include "framework/Types.h"

namespace fw {

class Window;
class PushButton;

// For the key Return or Enter (character 13 or 3): the first Default push button of `window`, in
// creation order, that shows and is enabled; for Escape (27) the first such Cancel button. When
// the window has none, the shown and enabled panels embedded in it are searched the same way,
// in creation order. nullptr for any other key or when there is no such button.
PushButton* FindKeyButton(const Window& window, const String& key);

// Presses the button FindKeyButton finds; true when there was one.
bool PressKeyButton(Window& window, const String& key);

}  // namespace fw
