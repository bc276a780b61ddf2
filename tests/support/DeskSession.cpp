/*
 * Drives the real program end to end. Start writes the chosen preferences into a scratch home,
 * brings up Xvfb (and openbox when asked) and launches $PIPPADOON_EXE with HOME and
 * XDG_CONFIG_HOME pointing into that home, then waits until the desk shows. Controls are found
 * from the main window's layout rows, offset by the window's origin on the fixed screen. Pointer
 * actions become one xdotool command line each.
 */
#include "support/DeskSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "support/DeskOnScreen.h"

namespace testing_support {

bool DeskSession::Start(const pd::PDPreferences& prefs, int timeoutMs, bool windowManager) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  if (exe == nullptr) {
    ADD_FAILURE() << "PIPPADOON_EXE names no program";
    return false;
  }
  std::filesystem::create_directories(scratch_ / "home/Documents");
  scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  if (!x_.Start(kScreenWidth, kScreenHeight)) {
    ADD_FAILURE() << "the X server did not start";
    return false;
  }
  if (windowManager && !x_.StartWindowManager()) {
    ADD_FAILURE() << "the window manager did not start";
    return false;
  }
  program_ =
      x_.StartProgram(exe, {}, {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
  // StartProgram reports failure as a non-positive process id, which ProgramRunning also checks.
  if (program_ <= 0) {
    ADD_FAILURE() << "the program did not start";
    return false;
  }
  // The returned screen is tested again, since the end of the wait alone does not tell whether the
  // desk showed or the time ran out.
  if (!DeskShown(x_.WaitForScreen(DeskShown, timeoutMs))) {
    ADD_FAILURE() << "the desk did not show";
    return false;
  }
  return true;
}

bool DeskSession::ProgramRunning() const {
  return program_ > 0 && x_.Running(program_);
}

// Depends only on the fixed screen size: (1280 - 1024) / 2 = 128 across and (1024 - 768) / 2 = 128
// down gives (128, 128).
QPoint DeskSession::Origin() {
  return MainWindowArea(QSize(kScreenWidth, kScreenHeight)).topLeft();
}

QRect DeskSession::ControlArea(const std::string& name) {
  // The first row with a matching name wins.
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return QRect(Origin() + QPoint(row.left, row.top), QSize(row.width, row.height));
  }
  ADD_FAILURE() << "the main window has no control " << name;
  return {};
}

QPoint DeskSession::CentreOf(const std::string& name) {
  const QRect area = ControlArea(name);
  // Integer halves: a 75 x 40 control at (200, 300) gives (237, 320).
  return area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
}

void DeskSession::Click(QPoint at) const {
  x_.Xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
}

void DeskSession::Drag(const std::vector<QPoint>& path) const {
  if (path.empty()) return;
  std::vector<std::string> args;
  // For the path {A, B, C} the arguments are mousemove A, mousedown 1, mousemove B, mousemove C,
  // mouseup 1, so the button goes down only once the pointer is at the first point.
  for (size_t i = 0; i < path.size(); ++i) {
    args.insert(args.end(), {"mousemove", std::to_string(path[i].x()), std::to_string(path[i].y())});
    if (i == 0) args.insert(args.end(), {"mousedown", "1"});
  }
  args.insert(args.end(), {"mouseup", "1"});
  x_.Xdotool(args);
}

bool DeskSession::OpenPage(const std::string& launcher, const std::function<bool(const QImage&)>& shown,
                           int timeoutMs) const {
  Click(CentreOf(launcher));
  return shown(x_.WaitForScreen(shown, timeoutMs));
}

}  // namespace testing_support
