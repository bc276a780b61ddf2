// Another client's override-redirect window that keeps itself on top, as screen lockers and
// on-screen keyboards kept in front do: it asks the server to tell it whenever its visibility
// changes (VisibilityNotify) and raises itself each time it is told that anything covers part of
// it, for as long as it is on the screen. It counts its raises, so a test sees whether another
// client fights it for the top of the stack. Its connection is its own and is served by a thread
// of its own, so it answers at once however long the test waits between two looks.
#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace testing_support {

class SelfRaisingWindow {
 public:
  // Maps a window at `area` (screen coordinates) filled with `pixel` (0xRRGGBB on a 24-bit
  // true-colour screen), on a connection of its own to `display`; returns once the server has
  // mapped it, with its thread watching.
  SelfRaisingWindow(const std::string& display, QRect area, uint32_t pixel);
  ~SelfRaisingWindow();  // Close, then the connection goes
  SelfRaisingWindow(const SelfRaisingWindow&) = delete;
  SelfRaisingWindow& operator=(const SelfRaisingWindow&) = delete;

  // Whether the window was made and mapped, its thread runs and the connection still holds.
  bool Ok() const;
  uint32_t Id() const { return window_; }
  // How many times it has raised itself since it was mapped.
  int Raises() const { return raises_.load(); }
  // Stops raising and takes it off the screen; true once the server has done it.
  bool Close();

 private:
  void Serve();  // the thread: raises the window each time it is covered, until Close

  xcb_connection_t* c_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  int wake_ = -1;  // an eventfd: Close wakes the thread with it
  std::atomic<int> raises_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
