// The program's application object. One at a time is installed (the program's App);
// handlers reach it through Application::Instance(). Its events are virtual methods that
// the program's subclass overrides.
#pragma once

#include <exception>

#include "framework/MouseCursor.h"
#include "framework/Object.h"

namespace fw {

class MenuBar;

class Application : public Object {
 public:
  Application();
  ~Application() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // The installed application object, or nullptr.
  static Application* Instance();

  // Installs this object as the application: from now on Instance() returns it and the
  // dispatch guard hands unhandled exceptions to Event_UnhandledException.
  void Install();

  // Runs the event loop: raises Event_Open once the loop has started, and returns the
  // exit status when the program quits. Event_Close runs before it returns.
  int Run();

  // Asks to quit: Event_CancelClose may refuse (returns true to cancel). When it does not,
  // the windows close, the loop ends and Run returns `status`.
  void Quit(int status = 0);

  // Processes pending events except user input (mouse, keys), then returns: the cooperative
  // yield long loops call so timers, sockets and painting go on meanwhile.
  static void DoEvents();

  // The application-wide cursor. It is shown only while it is the invisible cursor (it then
  // hides the pointer everywhere); any other cursor leaves the pointer to the control under it,
  // then its window, then the arrow.
  void SetMouseCursor(const MouseCursorPtr& cursor);
  MouseCursorPtr GetMouseCursor() const { return cursor_; }

  // The menu bar shown for the application (not owned).
  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

  // The application's events.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_CancelClose() { return false; }
  // Return true to mark the exception handled. The default reports it unhandled.
  virtual bool Event_UnhandledException(const std::exception_ptr&) { return false; }

 private:
  MenuBar* menuBar_ = nullptr;
  MouseCursorPtr cursor_;
  bool running_ = false;
};

}  // namespace fw
