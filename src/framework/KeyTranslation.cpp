/*
 * Maps a Qt key to the program's key string: a fixed table of single codes wins over the typed
 * text, and typed text holding a control character is dropped.
 */
#include "framework/KeyTranslation.h"

#include <Qt>

namespace fw {

String KeyFromQt(int qtKey, const String& typedText) {
  char code = 0;
  switch (qtKey) {
    case Qt::Key_Return:
      code = 13;
      break;
    case Qt::Key_Enter:
      code = 3;
      break;
    case Qt::Key_Backspace:
      code = 8;
      break;
    // Backtab is what Qt reports for Shift with Tab, so both give the same code.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      code = 9;
      break;
    case Qt::Key_Delete:
      code = 127;
      break;
    case Qt::Key_Escape:
      code = 27;
      break;
    case Qt::Key_Left:
      code = 28;
      break;
    case Qt::Key_Right:
      code = 29;
      break;
    case Qt::Key_Up:
      code = 30;
      break;
    case Qt::Key_Down:
      code = 31;
      break;
    case Qt::Key_Home:
      code = 1;
      break;
    case Qt::Key_End:
      code = 4;
      break;
    case Qt::Key_PageUp:
      code = 11;
      break;
    case Qt::Key_PageDown:
      code = 12;
      break;
    default:
      break;
  }
  if (code != 0) return String(1, code);
  // A control character typed with Ctrl would pose as one of the codes above.
  for (unsigned char c : typedText) {
    if (c < 0x20 || c == 0x7f) return String();
  }
  return typedText;
}

}  // namespace fw
