/*
 * Shows the first-start assistant modally unless a test driver is set, in which case the driver
 * gets the assistant instead.
 */
#include "app/FirstRunHandOver.h"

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
  // The assistant is still fetched first when a driver is set.
  if (Driver()) {
    Driver()(assistant);
    return;
  }
  assistant.ShowModal();
}

void FirstRunHandOver::SetDriverForTest(std::function<void(firstStartWindow&)> driver) {
  Driver() = std::move(driver);
}

}  // namespace pd
