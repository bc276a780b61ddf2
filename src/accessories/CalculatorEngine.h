// The four-function calculator's arithmetic, apart from its keys: the number being typed
// (operand, as typed), one pending operator (operatorX: "+", "-", "X", "/" or "" for none) and
// the running result (total). Operators apply strictly from left to right as each operator or
// equals key is pressed; there is no precedence, memory or sign key.
//
// Each key answers whether it did something: keys that are ignored (a leading 0, a second
// ".", equals with no operator pending) change nothing, and only keys that did something
// blink on the panel. A result that is not a number (0 / 0, infinity x 0) shows "?" and
// restarts the total at 0; an infinite result is shown ("INF") and carried on until "C".
// Results are shown whole in the display's characters (CalculatorResultText); the number
// being typed is shown as typed.
#pragma once

#include "framework/Types.h"

namespace pd {

class CalculatorEngine {
 public:
  // How many characters of "Courier" 24 bold the 215-pixel display holds.
  static constexpr int kDisplayChars = 14;

  // The opening state: nothing typed, "+" pending, total 0, display "0". Results are
  // written in at most `displayChars` characters.
  explicit CalculatorEngine(int displayChars = kDisplayChars);

  bool Digit(int digit);  // 0 to 9
  bool Dot();
  // 0 "+", 1 "-", 2 "X" (times), 3 "/" (divided by), as the operator keys are numbered.
  bool Operator(int index);
  bool Equals();
  bool Clear();      // the "C" key: display "0", total 0, nothing typed or pending
  void Backspace();  // drops the last typed character; nothing when nothing is typed

  const fw::String& operand() const { return operand_; }
  const fw::String& operatorX() const { return operatorX_; }
  double total() const { return total_; }
  const fw::String& Display() const { return display_; }

 private:
  void ApplyOperator();
  void NumberClicked(const fw::String& s);
  void OperatorClicked(const fw::String& s);
  void DisplayValue(const fw::String& s);

  fw::String operand_;
  fw::String operatorX_ = "+";
  double total_ = 0;
  fw::String display_ = "0";
  int displayChars_;
};

}  // namespace pd
