// A TCP server in the test process, on 127.0.0.1 at a free port, for protocols where the
// server speaks first (DICT): on each connection it sends `greeting`, then answers the n-th
// line the client sends (ended by CR LF) with replies[n], and after the last reply closes the
// connection when `closeAfterLast` is true. Lines beyond the replies get no answer; an empty
// greeting and no replies is a server that never says anything. It records every byte received
// on the latest connection. It runs on the program's event loop (WaitUntil).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedLineServer {
 public:
  ScriptedLineServer(std::string greeting, std::vector<std::string> replies, bool closeAfterLast);
  ~ScriptedLineServer();
  ScriptedLineServer(const ScriptedLineServer&) = delete;
  ScriptedLineServer& operator=(const ScriptedLineServer&) = delete;

  bool Listening() const;
  int Port() const;
  const std::string& Received() const;
  int Connections() const;
  // The latest connection was closed by the client.
  bool ClientClosed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace testing_support
