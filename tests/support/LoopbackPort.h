// Ports on the loopback interface for tests that run servers.
#pragma once

namespace testing_support {

// A TCP port on 127.0.0.1 that was free a moment ago (nothing listens on it now).
int FreeLoopbackPort();
// Something accepts connections on 127.0.0.1 at `port` now.
bool AcceptsConnections(int port);

}  // namespace testing_support
