/*
 * Opens a loopback TCP listener on a kernel-chosen port: it binds to port 0, then reads the port
 * back. ClientSocketTo finds the program's end of a connection among this process's descriptors.
 */
#include "support/HandListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

HandListener::HandListener() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 4) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    // If any step fails, port_ stays 0.
    return;
  }
  port_ = ntohs(a.sin_port);
}

HandListener::~HandListener() {
  if (fd_ >= 0) ::close(fd_);
}

int HandListener::Accept() {
  return ::accept(fd_, nullptr, nullptr);
}

int HandListener::ClientSocketTo(int port) {
  // Tries descriptors 0 to 4095. getpeername fails on unused or unconnected ones, so the answer is
  // the first connected IPv4 socket whose remote port is `port`.
  for (int fd = 0; fd < 4096; ++fd) {
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 && peer.sin_family == AF_INET &&
        ntohs(peer.sin_port) == port) {
      return fd;
    }
  }
  return -1;
}

}  // namespace testing_support
