// A listening socket on 127.0.0.1 at a free port that the test drives by hand with plain system
// calls: connections wait in its backlog until Accept, and the test then writes, reads and closes
// the accepted descriptor itself, at exactly the moment it wants (say, while the program's
// handler of the previous bytes is still running).
#pragma once

namespace testing_support {

class HandListener {
 public:
  HandListener();
  ~HandListener();
  HandListener(const HandListener&) = delete;
  HandListener& operator=(const HandListener&) = delete;

  // 0 when the socket could not be made.
  int Port() const { return port_; }
  // The next connection of the backlog (blocks until there is one), or -1.
  int Accept();
  // This process's socket connected to loopback port `port` (the program's end of a
  // connection), or -1.
  static int ClientSocketTo(int port);

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
