#include "accessories/CalculatorEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Presses one key, written as: a digit, '.', '+', '-', 'x', '/', '=', 'C' (clear) or '<'
// (the hidden delete key). Answers whether the key did something (so blinks on the panel).
bool Press(pd::CalculatorEngine& e, char key) {
  if (key >= '0' && key <= '9') return e.Digit(key - '0');
  switch (key) {
    case '.':
      return e.Dot();
    case '+':
      return e.Operator(0);
    case '-':
      return e.Operator(1);
    case 'x':
      return e.Operator(2);
    case '/':
      return e.Operator(3);
    case '=':
      return e.Equals();
    case 'C':
      return e.Clear();
    case '<':
      e.Backspace();
      return false;
  }
  ADD_FAILURE() << "no key " << key;
  return false;
}

struct Case {
  const char* keys;
  const char* display;
  double total;
  const char* blinks;  // one '1' (blinked) or '0' (ignored) per key
  const char* operand;
  const char* operatorX;
};

const double kInf = std::numeric_limits<double>::infinity();

const Case kCases[] = {
    {"", "0", 0, "", "", "+"},
    // A leading zero is ignored; equals first computes 0 + 0, a second equals is ignored.
    {"0", "0", 0, "0", "", "+"},
    {"=", "0", 0, "1", "", ""},
    {"==", "0", 0, "10", "", ""},
    {"0.5", ".5", 0, "011", ".5", "+"},
    // "." starts a number; a second "." in it is ignored; a lone "." counts as 0.
    {".", ".", 0, "1", ".", "+"},
    {".5+.5=", "1", 1, "111111", "", ""},
    {"5..", "5.", 0, "110", "5.", "+"},
    {".+", "0", 0, "11", "", "+"},
    // Strictly left to right; a later operator replaces the pending one.
    {"2+3x4=", "20", 20, "111111", "", ""},
    {"2+x3=", "6", 6, "11111", "", ""},
    {"8-=", "8", 8, "111", "", ""},
    {"9-12=", "-3", -3, "11111", "", ""},
    {"-5=", "-5", -5, "111", "", ""},
    {"1/3=", "0.333333333333", 1.0 / 3.0, "1111", "", ""},
    // Results too long for the display are rounded, or written with an exponent.
    {"99999999x99999999=", "9.9999998e15", 99999999.0 * 99999999.0, "111111111111111111", "", ""},
    {"1/30000000000/30000000000=", "1.11111111e-21", 1.0 / 3e10 / 3e10, "11111111111111111111111111", "", ""},
    // After equals: a second equals does nothing; an operator continues from the result; a
    // typed number replaces it.
    {"2+3==", "5", 5, "11110", "", ""},
    {"2+3=+4=", "9", 9, "1111111", "", ""},
    {"2+3=4+1=", "5", 5, "11111111", "", ""},
    // Right after opening "+" is pending; after C nothing is.
    {"5=", "5", 5, "11", "", ""},
    {"C5=", "5", 0, "110", "5", ""},
    {"C5+1=", "6", 6, "11111", "", ""},
    {"7+1=", "8", 8, "1111", "", ""},
    // Not a number shows "?" and restarts at 0; infinity is shown and carried.
    {"/=", "?", 0, "11", "", ""},
    {"/=+2=", "2", 2, "11111", "", ""},
    {"5/=", "INF", kInf, "111", "", ""},
    {"5/=x3=", "INF", kInf, "111111", "", ""},
    {"5/=x.=", "?", 0, "111111", "", ""},
    {"5/=-5/=x=", "?", 0, "111111111", "", ""},
    {"5x=", "0", 0, "111", "", ""},
    // Long numbers stay whole.
    {"12345678901234567890", "12345678901234567890", 0, "11111111111111111111", "12345678901234567890", "+"},
    // The hidden delete key: drops the last typed character, never blinks.
    {"12<", "1", 0, "110", "1", "+"},
    {"1<", "0", 0, "10", "", "+"},
    {"5+<", "5", 5, "110", "", "+"},
    {"<", "0", 0, "0", "", "+"},
};

TEST(CalculatorEngine, KeySequencesGiveDisplayTotalAndBlinks) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    pd::CalculatorEngine e;
    std::string blinks;
    for (const char* k = c.keys; *k != '\0'; ++k) blinks += Press(e, *k) ? '1' : '0';
    EXPECT_EQ(e.Display(), c.display);
    EXPECT_EQ(e.total(), c.total);
    EXPECT_EQ(blinks, c.blinks);
    EXPECT_EQ(e.operand(), c.operand);
    EXPECT_EQ(e.operatorX(), c.operatorX);
  }
}

}  // namespace
