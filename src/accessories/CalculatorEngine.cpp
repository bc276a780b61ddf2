/*
 * The calculator's keys all drive one state machine. Digits and the point append to operand_ and
 * show it. An operator key first folds the pending operator into total_ through ApplyOperator,
 * then becomes the pending operator; equals folds it without setting a new one. Apart from Clear,
 * ApplyOperator is the only place total_ changes, and it always empties operand_ and the pending
 * operator afterwards.
 */
#include "accessories/CalculatorEngine.h"

#include <cmath>

#include "accessories/CalculatorResultText.h"
#include "framework/Text.h"

namespace pd {

CalculatorEngine::CalculatorEngine(int displayChars) : displayChars_(displayChars) {}

bool CalculatorEngine::Digit(int digit) {
  if (digit < 0 || digit > 9) return false;
  if (operand_.empty() && digit == 0) return false;  // a number never starts with 0
  NumberClicked(fw::Str(digit));
  return true;
}

bool CalculatorEngine::Dot() {
  if (operand_.find('.') != fw::String::npos) return false;
  NumberClicked(".");
  return true;
}

bool CalculatorEngine::Operator(int index) {
  static const char* const kOperators[] = {"+", "-", "X", "/"};
  if (index < 0 || index > 3) return false;
  OperatorClicked(kOperators[index]);
  return true;
}

bool CalculatorEngine::Equals() {
  if (operatorX_.empty()) return false;
  ApplyOperator();
  return true;
}

bool CalculatorEngine::Clear() {
  display_ = "0";
  total_ = 0;
  operand_.clear();
  operatorX_.clear();
  return true;
}

void CalculatorEngine::Backspace() {
  if (operand_.empty()) return;
  operand_.pop_back();  // digits and "." only: one byte each
  DisplayValue(operand_);
}

void CalculatorEngine::NumberClicked(const fw::String& s) {
  operand_ += s;
  DisplayValue(operand_);
}

void CalculatorEngine::OperatorClicked(const fw::String& s) {
  // With nothing typed, the key only replaces the pending operator: "+" then "X" leaves "X"
  // pending and the total unchanged.
  if (!operand_.empty()) ApplyOperator();
  operatorX_ = s;
}

void CalculatorEngine::ApplyOperator() {
  const double v = fw::Val(operand_);
  if (operatorX_ == "+") {
    total_ = total_ + v;
  } else if (operatorX_ == "-") {
    total_ = total_ - v;
  } else if (operatorX_ == "/") {
    total_ = total_ / v;
  } else if (operatorX_ == "X") {
    total_ = total_ * v;
  } else {
    // No operator pending happens after equals, which clears it, so a newly typed number starts a
    // new total: "2 + 3 =" gives 5, then "4 +" makes the total 4.
    total_ = v;
  }
  // Not-a-number is tested as a value: its printed sign depends on the hardware.
  if (std::isnan(total_)) {
    DisplayValue("?");
    total_ = 0;
  } else {
    DisplayValue(CalculatorResultText(total_, displayChars_));
  }
  operand_.clear();
  operatorX_.clear();
}

void CalculatorEngine::DisplayValue(const fw::String& s) {
  display_ = s.empty() ? "0" : s;
}

}  // namespace pd
