#include "support/RootPointer.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>

namespace bench_support {
namespace {

// The XTEST extension's FakeInput request (minor opcode 2), as the protocol lays it out; the
// system has the extension's library but not its development files.
xcb_extension_t xtestExtension = {"XTEST", 0};
constexpr uint8_t kFakeInput = 2;

struct FakeInputRequest {
  uint8_t majorOpcode;
  uint8_t minorOpcode;
  uint16_t length;  // in 4-byte units
  uint8_t type;     // the core event: 4 button press, 5 button release, 6 motion
  uint8_t detail;   // the button; for a motion, 0 for a place on the screen
  uint8_t pad0[2];
  uint32_t time;  // 0: at once
  uint32_t root;
  uint8_t pad1[8];
  int16_t rootX;
  int16_t rootY;
  uint8_t pad2[7];
  uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36, "the request is 36 bytes long");

}  // namespace

RootPointer::RootPointer() : c_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(c_) != 0) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xtestExtension);
  hasXTest_ = ext != nullptr && ext->present != 0;
}

RootPointer::~RootPointer() {
  xcb_disconnect(c_);
}

bool RootPointer::Ok() const {
  return xcb_connection_has_error(c_) == 0 && hasXTest_;
}

void RootPointer::Fake(int type, int detail, int x, int y) {
  if (!Ok()) return;
  FakeInputRequest request{};
  request.length = sizeof request / 4;
  request.type = static_cast<uint8_t>(type);
  request.detail = static_cast<uint8_t>(detail);
  request.root = root_;
  request.rootX = static_cast<int16_t>(x);
  request.rootY = static_cast<int16_t>(y);
  // xcb fills in the major and minor opcodes and may use the two parts before the request.
  iovec parts[4] = {};
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof request;
  static const xcb_protocol_request_t kind = {1, &xtestExtension, kFakeInput, 1};
  xcb_send_request(c_, 0, parts + 2, &kind);
  // A round trip: the server has handled the event when the answer comes.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

void RootPointer::MoveTo(int x, int y) {
  Fake(6, 0, x, y);
}

void RootPointer::Press() {
  Fake(4, 1, 0, 0);
}

void RootPointer::Release() {
  Fake(5, 1, 0, 0);
}

}  // namespace bench_support
