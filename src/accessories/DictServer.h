// Where the dictionary looks words up: one DICT server (RFC 2229). The host and port are the
// only settings here; a build that uses another server replaces them (README.md, "Dictionary
// server"). The default is a dictd on this machine (scripts/install-deps installs one with
// free dictionaries), so look-ups work offline and the words a child types never leave it.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace pd {

struct DictServer {
  static const fw::String kHost;      // "localhost"
  static constexpr int32_t kPort = 2628;
  // A look-up ends with an error when the server sends nothing for this long...
  static constexpr int32_t kNoProgressTimeoutMs = 15000;
  // ... when this long has passed since the request, however much the server sends (a server
  // that sends a byte now and then keeps the no-progress time away for ever)...
  static constexpr int32_t kLookUpDeadlineMs = 30000;
  // ... or when its replies grow beyond this many bytes.
  static constexpr int64_t kMaxReplyBytes = 1 << 20;
};

}  // namespace pd
