// The save-before-open window: shown by the writings drawer when the writing on the writing
// page was edited since it was last opened. It asks whether to save that writing first.
//   Yes (Return): closes the drawer art, shows the writing page and opens the save dialog for
//                 the writing; the chosen writing is not opened.
//   No (Escape):  runs the drawer's "open the chosen writing" step, which replaces the edited
//                 writing without saving it.
// Only Yes and No close it: a window manager's close request (a key or a task bar of its own)
// changes nothing, since answering it as No would throw the edited writing away unasked.
// One instance through Get(); closing it ends the instance and the next Get() makes a new one.
#pragma once

#include <functional>

#include "framework/Window.h"

namespace pd {

class saveOverWindow : public fw::Window {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  static saveOverWindow& Get();

  static constexpr const char* kQuestion =
      "Before opening a new writing project, do you want to save the one you are working on?";

  // What No does before the window closes: the opener's own open step (it loads the writing
  // chosen in the drawer at that moment).
  void SetOpenChosen(std::function<void()> openChosen) { openChosen_ = std::move(openChosen); }

  void saveButton_Action();   // "Yes"
  void dontSaveBut_Action();  // "No"

  void Event_Open() override {}
  void Event_Close() override {}
  // Refuses every close request of the window manager's.
  bool Event_CancelClose() override { return true; }

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  std::function<void()> openChosen_;
};

}  // namespace pd
