// A plain TCP client connection with a receive buffer, driven by events on the main event loop.
//
// Connect() returns at once and connects to Address:Port (closing any connection this socket
// still has; that one raises nothing more). The events, each through the dispatch guard:
//   "Connected" void(): the connection is made.
//   "DataAvailable" void(): new bytes were appended to the buffer; the handler reads them with
//     Lookahead (leaves them), Read(n) or ReadAll (removes them).
//   "Error" void(int32_t code): the connection could not be made (kErrorLostConnection for a
//     refused one, kErrorAddress for an unknown host, kErrorInvalidPort), the peer closed it or
//     it broke (kErrorLostConnection; bytes that came with the close are offered by a
//     DataAvailable first), nothing arrived for Timeout ms or the connection lasted Deadline ms
//     (kErrorTimedOut), or more than MaxReceiveBytes arrived on the connection
//     (kErrorReplyTooLarge). The connection is closed before the event.
// Close() ends the connection silently. A handler may Close, Connect again or destroy the socket.
// A subclass handles the events itself by overriding the Event_* methods.
// The connections themselves come from the network module (NetworkModule), loaded on the first
// Connect; without it every Connect fails with kErrorOpenDriver.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Object.h"
#include "framework/SocketErrors.h"

namespace fw {

class TCPSocket : public Object, public SocketErrors {
 public:
  TCPSocket();
  ~TCPSocket() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Address() const { return address_; }
  void SetAddress(const String& address) { address_ = address; }
  int32_t Port() const { return port_; }
  void SetPort(int32_t port) { port_ = port; }

  void Connect();
  // Ends the connection, if any, and empties the buffer; it raises nothing more.
  void Close();
  // A connection is being made or is up.
  bool IsConnected() const;

  // Sends bytes: handed to the system at once on a made connection (while it is still being made,
  // once it is); nothing happens without a connection. Raises no event itself: a failure while
  // sending comes as an Error from the event loop.
  void Write(const String& bytes);
  // Moves into the buffer, at once and without raising an event, the bytes that have arrived
  // since the last DataAvailable: a handler that has worked a while takes what came meanwhile
  // with the bytes it is handling. True when some came. A close, an error, or more than
  // MaxReceiveBytes is still reported from the event loop.
  bool TakeArrived();
  // Everything received and not yet read.
  String Lookahead() const;
  // Removes and answers the first `count` bytes of the buffer (fewer when it holds fewer).
  String Read(int64_t count);
  String ReadAll();

  // The longest the socket waits for the connection or for the next bytes, in milliseconds;
  // 0 (the default) waits for ever.
  int32_t Timeout() const;
  void SetTimeout(int32_t ms);
  // The longest a connection may last from Connect, however much it receives, in milliseconds;
  // 0 (the default) is no limit. It applies to connections made after it is set.
  int32_t Deadline() const;
  void SetDeadline(int32_t ms);
  // The most bytes one connection may receive in all; 0 (the default) is no limit.
  int64_t MaxReceiveBytes() const;
  void SetMaxReceiveBytes(int64_t bytes);

  virtual void Event_Connected() { RaiseEvent<void>("Connected"); }
  virtual void Event_DataAvailable() { RaiseEvent<void>("DataAvailable"); }
  virtual void Event_Error(int32_t code) { RaiseEvent<void, int32_t>("Error", code); }

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  String address_;
  int32_t port_ = 0;
};

}  // namespace fw
