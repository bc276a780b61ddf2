// The real program on a private X server, for the end-to-end tests: a scratch home holding the
// preferences the test chooses, a 1280 x 1024 Xvfb, the program ($PIPPADOON_EXE) started on it
// with that home, the main window's controls found on the screen by their layout rows, and the
// pointer driven with xdotool. Everything it started is stopped by its own process id when the
// object goes, before the home is removed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "app/PDPreferences.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace testing_support {

class DeskSession {
 public:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 1024;

  DeskSession() = default;
  DeskSession(const DeskSession&) = delete;
  DeskSession& operator=(const DeskSession&) = delete;

  // Writes `prefs` to the home's preferences file (next to an empty Documents folder), starts
  // the X server (with openbox on it when `windowManager`) and the program on it, and waits up
  // to `timeoutMs` until the desk shows (DeskShown). False, with the step that failed added to
  // the test's failures, when a step fails.
  bool Start(const pd::PDPreferences& prefs, int timeoutMs = XServer::kStartMs, bool windowManager = false);

  XServer& X() { return x_; }
  const XServer& X() const { return x_; }
  const ScratchDir& Scratch() const { return scratch_; }
  // Whether the program started and still runs.
  bool ProgramRunning() const;

  // The main window's top left corner on the screen.
  static QPoint Origin();
  // The control `name` of the main window (a row of its layout) on the screen; an empty
  // rectangle, and a test failure, when the window has no such row.
  static QRect ControlArea(const std::string& name);
  // Its centre: half its width and half its height from its top left corner.
  static QPoint CentreOf(const std::string& name);

  // Moves the pointer to `at` and clicks the left button.
  void Click(QPoint at) const;
  // Presses the left button at the first point of `path`, moves through the others in turn
  // and releases it at the last.
  void Drag(const std::vector<QPoint>& path) const;
  // Clicks the centre of the control `launcher` and waits up to `timeoutMs` until `shown`
  // holds for the screen; answers whether it did.
  bool OpenPage(const std::string& launcher, const std::function<bool(const QImage&)>& shown,
                int timeoutMs = XServer::kStepMs) const;

 private:
  // Declared first, so it goes last: the program on the server is stopped before its home is
  // removed.
  ScratchDir scratch_;
  XServer x_;
  pid_t program_ = -1;
};

}  // namespace testing_support
