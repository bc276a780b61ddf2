// The pointer of the X display in $DISPLAY, moved and clicked through the XTEST extension over
// a connection of its own: a bench that times from a click starts its clock when the press has
// reached the server, without the start-up of a tool such as xdotool in the measurement.
#pragma once

struct xcb_connection_t;

namespace bench_support {

class RootPointer {
 public:
  RootPointer();  // connects to $DISPLAY
  ~RootPointer();
  RootPointer(const RootPointer&) = delete;
  RootPointer& operator=(const RootPointer&) = delete;

  // False when no X display could be reached or it has no XTEST extension.
  bool Ok() const;
  // Each returns once the server has handled the event (a round trip follows it).
  void MoveTo(int x, int y);
  void Press();    // the left button
  void Release();  // the left button

 private:
  void Fake(int type, int detail, int x, int y);
  xcb_connection_t* c_;
  unsigned root_ = 0;
  bool hasXTest_ = false;
};

}  // namespace bench_support
