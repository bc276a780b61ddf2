#include "parental/FirstRunHandOver.h"

#include "app/MainWindowLink.h"
#include "parental/firstStartWindow.h"

namespace pd {
namespace {
std::function<void(firstStartWindow&)>& Driver() {
  static std::function<void(firstStartWindow&)> driver;
  return driver;
}
}  // namespace

void FirstRunHandOver::ShowModal() {
  firstStartWindow& assistant = firstStartWindow::Get();
  if (Driver()) {
    Driver()(assistant);
    return;
  }
  assistant.ShowModal();
  // The assistant hands over to the parents' settings on the main window: bring that window to
  // the front and give it the keyboard, or a window manager may leave the black backdrop on top
  // once the modal assistant is gone.
  if (fw::Window* main = MainWindowLink::Existing()) main->Show();
}

void FirstRunHandOver::SetDriverForTest(std::function<void(firstStartWindow&)> driver) {
  Driver() = std::move(driver);
}

}  // namespace pd
