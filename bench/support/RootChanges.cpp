#include "support/RootChanges.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

#include "support/Clocks.h"

namespace bench_support {

RootChanges::RootChanges() : c_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(c_) != 0) return;
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_damage_id);
  if (ext == nullptr || ext->present == 0) return;
  // A client states the version it speaks before its first request of the extension.
  std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
  notifyType_ = static_cast<uint8_t>(ext->first_event + XCB_DAMAGE_NOTIFY);
  damage_ = xcb_generate_id(c_);
  const uint32_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  // One report each time the damaged region goes from empty to not empty; emptying it (in
  // WaitForDrawing) arms the next report.
  xcb_generic_error_t* error =
      xcb_request_check(c_, xcb_damage_create_checked(c_, damage_, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY));
  ok_ = error == nullptr;
  std::free(error);
}

RootChanges::~RootChanges() {
  xcb_disconnect(c_);
}

bool RootChanges::Ok() const {
  return ok_ && xcb_connection_has_error(c_) == 0;
}

bool RootChanges::WaitForDrawing(int timeoutMs) {
  if (!Ok()) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool drawn = false;
  for (;;) {
    // Every event already here first: one answer for all the drawings reported so far.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      if ((event->response_type & 0x7f) == notifyType_) drawn = true;
      std::free(event);
    }
    if (drawn) {
      xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
      xcb_flush(c_);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(c_) != 0) return false;
    pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(left));
  }
}

bool RootChanges::WaitForQuiet(int quietMs, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < deadline) {
    if (!WaitForDrawing(quietMs)) return Ok();
  }
  return false;
}

}  // namespace bench_support
