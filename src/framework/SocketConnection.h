// One TCP connection of the toolkit's network stack, as TCPSocket uses it. The network stack
// (Qt Network, with its proxy and Kerberos libraries) lives in the network module
// (pippadoon-network.so, next to the program), loaded by NetworkModule on the first Connect,
// so a start that never looks a word up or asks for updates maps none of it.
//
// The connection reports to its Listener from the event loop. It is made by the module and
// ended with Dispose (never deleted by the program): the module's own code then runs.
#pragma once

#include <cstdint>
#include <string>

class QByteArray;
class QObject;

namespace fw {

class SocketConnection {
 public:
  // How a connection ended.
  enum class End { kLost, kHostNotFound, kNoResources, kTimedOut };

  class Listener {
   public:
    virtual void Connected() = 0;
    virtual void BytesWritten() = 0;
    virtual void ReadyRead() = 0;
    // The connection failed or the peer closed it; bytes that came with the close may still
    // be waiting (BytesAvailable).
    virtual void Ended(End how) = 0;

   protected:
    ~Listener() = default;
  };

  // Deleted with the connection: the parent of what lives only as long as it does (timers).
  virtual QObject* Context() = 0;
  virtual void ConnectToHost(const std::string& host, uint16_t port) = 0;
  virtual bool IsConnected() const = 0;
  // Queues bytes to send.
  virtual void Write(const char* bytes, int64_t count) = 0;
  // Hands what is queued to the system now, reporting nothing to the listener meanwhile; when
  // the connection broke on the way, how it ended (the listener hears of it only from the
  // event loop, if at all), else nothing.
  virtual bool SendQueued(End* brokenHow) = 0;
  virtual QByteArray ReadAll() = 0;
  virtual int64_t BytesAvailable() const = 0;
  // The system's descriptor of a made connection, -1 before.
  virtual int Descriptor() const = 0;
  // Ends the connection without a word to the listener and frees it; the toolkit's socket
  // goes later when this runs inside one of the listener's calls.
  virtual void Dispose(bool insideItsOwnCall) = 0;

 protected:
  virtual ~SocketConnection() = default;
};

}  // namespace fw
