// A small window that floats above every window of the program, transparent where nothing is
// drawn, that never takes the keyboard focus or becomes the active window, and that lets
// every click through to the window beneath it. Releasing the object removes its window.
#pragma once

#include <functional>
#include <memory>

#include "platform/screen/OverlayContext.h"

namespace pf {

class OverlayWindow {
 public:
  using Factory = std::function<std::shared_ptr<OverlayWindow>()>;

  virtual ~OverlayWindow() = default;

  // Makes the window at these screen coordinates, hidden; 0 when it was made, any other
  // value is a status code and no window exists.
  virtual int Create(int left, int top, int width, int height) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // The window level: 14 and above stand in front of every window of the program.
  virtual void SetLevel(int level) = 0;
  virtual int Level() const = 0;
  // Draws into the window's content; nil before Create succeeded.
  virtual std::shared_ptr<OverlayContext> Context() = 0;
  // Moves the window without changing its size. Setting the place it has does nothing.
  virtual void SetLeft(int left) = 0;
  virtual void SetTop(int top) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;

  // A new overlay window object from the installed factory (the real one by default).
  static std::shared_ptr<OverlayWindow> New();
  static void InstallFactory(Factory factory);
  // What New makes when no factory is installed: the system's, given by the program's start
  // (SystemServices).
  static void SetSystemFactory(Factory factory);
};

}  // namespace pf
