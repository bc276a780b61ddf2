/*
 * Checks that fw::KeyFromQt turns navigation and editing keys into one control character chosen by
 * the Qt key code, whatever text the event carries. Printable text passes through unchanged as
 * UTF-8, and modifiers, function keys and control-character text give an empty string.
 */
#include "framework/KeyTranslation.h"

#include <gtest/gtest.h>

#include <Qt>

TEST(KeyTranslation, SpecialKeysGiveClassicCodesOtherKeysTheirText) {
  struct Row {
    int key;
    const char* text;
    std::string expected;
  };
  // Return and keypad Enter both carry "\r" yet give 13 and 3, so the key code picks the result,
  // not the text.
  const Row rows[] = {
      {Qt::Key_Return, "\r", std::string(1, 13)},
      {Qt::Key_Enter, "\r", std::string(1, 3)},
      {Qt::Key_Backspace, "\b", std::string(1, 8)},
      {Qt::Key_Tab, "\t", std::string(1, 9)},
      {Qt::Key_Backtab, "", std::string(1, 9)},
      {Qt::Key_Delete, "\x7f", std::string(1, 127)},
      {Qt::Key_Escape, "\x1b", std::string(1, 27)},
      {Qt::Key_Left, "", std::string(1, 28)},
      {Qt::Key_Right, "", std::string(1, 29)},
      {Qt::Key_Up, "", std::string(1, 30)},
      {Qt::Key_Down, "", std::string(1, 31)},
      {Qt::Key_Home, "", std::string(1, 1)},
      {Qt::Key_End, "", std::string(1, 4)},
      {Qt::Key_PageUp, "", std::string(1, 11)},
      {Qt::Key_PageDown, "", std::string(1, 12)},
      {Qt::Key_A, "a", "a"},
      {Qt::Key_A, "A", "A"},
      {Qt::Key_Space, " ", " "},
      {Qt::Key_Adiaeresis, "\xc3\xa4", "\xc3\xa4"},  // ä, as UTF-8
      {Qt::Key_Shift, "", ""},                       // a modifier alone types nothing
      {Qt::Key_F5, "", ""},
      {Qt::Key_C, "\x03", ""},  // Ctrl+C must not pose as Enter
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(fw::KeyFromQt(r.key, r.text), r.expected);
  }
}
