#include "framework/MacKeyCodes.h"

namespace fw {
namespace {
// Linux evdev codes (linux/input-event-codes.h) by Mac virtual key code; 0 where no key.
constexpr int kEvdevByMacCode[128] = {
    30,  31,  32,  33,  35,  34,  44,  45,   //   0 a s d f h g z x
    46,  47,  86,  48,  16,  17,  18,  19,   //   8 c v (iso section) b q w e r
    21,  20,  2,   3,   4,   5,   7,   6,    //  16 y t 1 2 3 4 6 5
    13,  10,  8,   12,  9,   11,  27,  24,   //  24 = 9 7 - 8 0 ] o
    22,  26,  23,  25,  28,  38,  36,  40,   //  32 u [ i p Return l j '
    37,  39,  43,  51,  53,  49,  50,  52,   //  40 k ; \ , / n m .
    15,  57,  41,  14,  0,   1,   0,   125,  //  48 Tab Space ` Delete - Escape - Command
    42,  58,  56,  29,  54,  100, 97,  0,    //  56 Shift CapsLock Option Control, right ones, Fn
    187, 83,  0,   55,  0,   78,  0,   69,   //  64 F17 kp. - kp* - kp+ - Clear
    0,   0,   0,   98,  96,  0,   74,  188,  //  72 - - - kp/ kpEnter - kp- F18
    189, 117, 82,  79,  80,  81,  75,  76,   //  80 F19 kp= kp0 kp1 kp2 kp3 kp4 kp5
    77,  71,  190, 72,  73,  0,   0,   0,    //  88 kp6 kp7 F20 kp8 kp9 - - -
    63,  64,  65,  61,  66,  67,  0,   87,   //  96 F5 F6 F7 F3 F8 F9 - F11
    0,   183, 0,   184, 0,   68,  0,   88,   // 104 - F13 - F14 - F10 - F12
    0,   185, 110, 102, 104, 111, 62,  107,  // 112 - F15 Help(Insert) Home PageUp Delete F4 End
    60,  109, 59,  105, 106, 108, 103, 0,    // 120 F2 PageDown F1 Left Right Down Up -
};
// X11 and XKB number the keys as evdev does, plus 8.
constexpr int kXkbOffset = 8;
}  // namespace

int ScanCodeOfMacKey(int macKeyCode) {
  if (macKeyCode < 0 || macKeyCode >= 128) return -1;
  int evdev = kEvdevByMacCode[macKeyCode];
  return evdev == 0 ? -1 : evdev + kXkbOffset;
}

}  // namespace fw
