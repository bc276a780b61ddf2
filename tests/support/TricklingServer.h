// A TCP server in the test process, on 127.0.0.1 at a free port, that answers slowly but never
// falls silent: on each connection it sends `head` at once, then one byte of `trickle` every
// `intervalMs`, from its start again after its end, for as long as the client stays. A client
// that waits for the end of the reply, or restarts a no-progress time-out with every byte, waits
// for ever. It runs on the program's event loop (WaitUntil).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace testing_support {

class TricklingServer {
 public:
  TricklingServer(std::string head, std::string trickle, int intervalMs);
  ~TricklingServer();
  TricklingServer(const TricklingServer&) = delete;
  TricklingServer& operator=(const TricklingServer&) = delete;

  bool Listening() const;
  int Port() const;
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;
  // The bytes of `trickle` sent on the latest connection so far.
  int64_t Trickled() const;
  int Connections() const;
  // The latest connection was closed by the client.
  bool ClientClosed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace testing_support
