// The keyboard's state. The Async calls answer whether a key is held down at this moment, from
// the presses and releases the program has received (by the key's position, so whatever the
// layout types); auto-repeat changes nothing, and every key counts as up again once the
// program loses the focus (a key released in another program is never reported to this one).
// ShiftKey and OptionKey answer for the event being handled.
#pragma once

namespace fw {

class Keyboard {
 public:
  // `macKeyCode` is a classic Mac virtual key code of an ANSI keyboard (a 0, s 1, ... Return
  // 36, Space 49, Escape 53, arrows 123 to 126). False for a code no key has.
  static bool AsyncKeyDown(int macKeyCode);
  static bool AsyncShiftKey();
  static bool AsyncOptionKey();  // Alt
  static bool AsyncControlKey();
  static bool ShiftKey();
  static bool OptionKey();
  static bool ControlKey();
};

}  // namespace fw
