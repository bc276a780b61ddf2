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
  // Each child of the root (a window manager's frame, or a window without one) moved or resized
  // since the watch began, with the areas it was moved or resized to, in order.
  std::map<xcb_window_t, std::vector<QRect>> Moves();
  // The areas where children of the root were made since the watch began.
  std::vector<QRect> Made();

 private:
  void Read();

  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::map<xcb_window_t, std::vector<QRect>> moves_;
  std::vector<QRect> made_;
};

}  // namespace testing_support
