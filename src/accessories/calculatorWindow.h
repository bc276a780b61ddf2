// The calculator panel (calculatorWindow1, activity page 12): ten digit keys, ".", the four
// operators, "=" and "C" over a one-line display, worked by a CalculatorEngine. Keys answer
// the mouse only (the keyboard does nothing here): a key under the mouse is drawn pressed, and
// a key that does something shows released for 0.03 s before its effect (drawn before the
// pause). The digit keys "Num(0)" to "Num(9)" and the operator keys "Operator(0)" to
// "Operator(3)" are control arrays: one handler serves each array and reads the sender's Index.
#pragma once

#include "accessories/CalculatorEngine.h"
#include "framework/ContainerControl.h"

namespace fw {
class BevelButton;
}

namespace pd {

class calculatorWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The key handlers; `sender` is the key that raised the event.
  void Num_Action(fw::BevelButton& sender);
  void ButtonDot_Action(fw::BevelButton& sender);
  void ButtonEquals_Action(fw::BevelButton& sender);
  void Operator_Action(fw::BevelButton& sender);
  void ButtonDel_Action(fw::BevelButton& sender);
  void ButtonClear_Action(fw::BevelButton& sender);
  // Every visible key: drawn pressed while the mouse is over it.
  void Key_MouseEnter(fw::BevelButton& sender);
  void Key_MouseExit(fw::BevelButton& sender);
  bool EditField1_KeyDown(const fw::String& key);

  void Event_Open() override;
  void Event_Paint(fw::Graphics& g) override;  // the 5-pixel rounded frame
  bool Event_KeyDown(const fw::String& /*key*/) override { return false; }
  void Event_Close() override {}
  void Event_Deactivate() override {}

  const CalculatorEngine& Engine() const { return engine_; }

 protected:
  void Layout() override;
  void CreateControls() override;
  bool HasPaintHandler() const override { return true; }

 private:
  // Shows `sender` released for 0.03 s, then pressed again (the mouse is over it).
  void Blink(fw::BevelButton& sender);
  // Runs a key: blinks it when the engine took it, then shows the engine's display.
  template <class Press>
  void Key(fw::BevelButton& sender, Press press);
  void ShowDisplay();
  // How many characters of a result the display holds in its font.
  int DisplayChars();
  // Every double fits whole in this many characters, if need be with fewer digits.
  static constexpr int kFewestDisplayChars = 7;
  // More would only show the digits of the double's binary noise.
  static constexpr int kMostDisplayChars = 24;

  CalculatorEngine engine_;
};

}  // namespace pd
