/*
 * Keeps the installed application object in a file-level pointer and runs the program around Qt's
 * event loop. Install routes unhandled exceptions to Event_UnhandledException. Run raises
 * Event_Open from inside the loop and Event_Close after it. Quit asks Event_CancelClose, then
 * closes every open window and ends the loop.
 */
#include "framework/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "framework/CursorImpl.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace fw {
namespace {
Application* installed = nullptr;
}  // namespace

Application::Application() = default;

// Only the installed object removes the exception hook and the blank cursor, so destroying any
// other Application leaves the installed one working.
Application::~Application() {
  if (installed == this) {
    installed = nullptr;
    Dispatch::SetUnhandledExceptionHook(nullptr);
    SetApplicationCursorBlank(false);
  }
}

const ClassInfo& Application::Class() {
  static const ClassInfo info("Application", &Object::Class(), {}, {});
  return info;
}

Application* Application::Instance() {
  return installed;
}

void Application::Install() {
  installed = this;
  Dispatch::SetUnhandledExceptionHook(
      [this](const std::exception_ptr& e) { return Event_UnhandledException(e); });
}

int Application::Run() {
  // Open runs from inside the loop, so that it may already quit, show modal windows or wait.
  QTimer::singleShot(0, [this] { Dispatch::Guard([this] { Event_Open(); }); });
  running_ = true;
  // When a Runtime is present it runs the loop in place of QApplication::exec.
  int status = Runtime::Instance() != nullptr ? Runtime::Instance()->Exec() : QApplication::exec();
  running_ = false;
  Dispatch::Guard([this] { Event_Close(); });
  return status;
}

void Application::Quit(int status) {
  bool cancel = false;
  Dispatch::Guard([&] { cancel = Event_CancelClose(); });
  if (cancel) return;
  for (Window* w : Window::OpenWindows()) w->Close();
  QApplication::exit(status);
}

void Application::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Application::SetMouseCursor(const MouseCursorPtr& cursor) {
  cursor_ = cursor;
  SetApplicationCursorBlank(cursor != nullptr && cursor->IsStandard() &&
                            cursor->StandardShape() == MouseCursor::Standard::Invisible);
}

}  // namespace fw
