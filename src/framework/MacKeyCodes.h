// The classic Mac virtual key codes of an ANSI keyboard (a 0, s 1, d 2, ... Return 36, Tab 48,
// Space 49, Delete 51, Escape 53, arrows 123 to 126) and the Linux keys they stand for.
#pragma once

namespace fw {

// The X11/XKB key code (the evdev code plus 8, which is what Qt reports as a key's native scan
// code on X11 and Wayland) of the key with this Mac virtual key code; -1 for a code no key of
// an ANSI keyboard has.
int ScanCodeOfMacKey(int macKeyCode);

}  // namespace fw
