// A TCP server in the test process, on 127.0.0.1 at a free port, that records what a client
// sends and answers by a script: once the request's empty line has arrived it writes
// `reply` and then closes the connection, or keeps it open when `closeAfterReply` is false.
// An empty reply with closeAfterReply false never answers at all. It runs on the program's
// event loop, so the test must run that loop (WaitUntil) while a client talks to it.
#pragma once

#include <memory>
#include <string>

namespace testing_support {

class ScriptedTcpServer {
 public:
  ScriptedTcpServer(std::string reply, bool closeAfterReply);
  ~ScriptedTcpServer();
  ScriptedTcpServer(const ScriptedTcpServer&) = delete;
  ScriptedTcpServer& operator=(const ScriptedTcpServer&) = delete;

  bool Listening() const;
  int Port() const;
  std::string Url(const std::string& path) const;
  // Everything received on the first connection, and the number of connections accepted.
  const std::string& Received() const;
  int Connections() const;
  // The first connection was closed by the client.
  bool ClientClosed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace testing_support
