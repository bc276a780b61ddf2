// Where the windows on an X display's root stood, every place each one took, read from the
// server's reports over a connection of its own: for end-to-end tests that check a window never
// stood elsewhere after it came to its place, which a look now and then could miss.
#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class WindowPlaces {
 public:
  // Watches from here on.
  explicit WindowPlaces(const std::string& display);
  ~WindowPlaces();
  WindowPlaces(const WindowPlaces&) = delete;
  WindowPlaces& operator=(const WindowPlaces&) = delete;

  bool Ok() const;
  // Each child of the root (a window manager's frame, or a window without one) that was moved or
  // resized since the watch began, with the areas it took, in order (not where it was made: a
  // window manager makes its frame where the client stands, and then places it as it will).
  std::map<xcb_window_t, std::vector<QRect>> Places();

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::map<xcb_window_t, std::vector<QRect>> places_;
};

}  // namespace testing_support
