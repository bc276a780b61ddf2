// Drawing anywhere on the X display in $DISPLAY, reported by the DAMAGE extension over a
// connection of its own: a bench reads the screen when something was drawn instead of reading
// it again and again (which would keep the server busy while the program draws).
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace bench_support {

class RootChanges {
 public:
  RootChanges();  // connects to $DISPLAY and starts watching the root window and all it shows
  ~RootChanges();
  RootChanges(const RootChanges&) = delete;
  RootChanges& operator=(const RootChanges&) = delete;

  // False when no X display could be reached or it has no DAMAGE extension.
  bool Ok() const;
  // Waits up to `timeoutMs` for a drawing since the last one reported (or since the watch
  // began); true when one came. The next drawing after this returns is reported again.
  bool WaitForDrawing(int timeoutMs);
  // Waits until nothing has been drawn for `quietMs`, for at most `timeoutMs`; false when the
  // screen was still changing then.
  bool WaitForQuiet(int quietMs, int timeoutMs);

 private:
  xcb_connection_t* c_;
  uint32_t damage_ = 0;
  uint8_t notifyType_ = 0;
  bool ok_ = false;
};

}  // namespace bench_support
