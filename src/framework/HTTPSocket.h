// An HTTP/1.0 client on a plain TCP connection: one GET at a time, answered by events on the
// main event loop.
//
// Get(url) returns at once. It closes any request of this socket that is still open (that
// request then raises nothing), connects to the URL's host and sends exactly
//   "GET <path> HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: <host part>\r\n\r\n"
// where the host part is the URL's text between "://" and the next "/" (with its ":port", if
// any; port 80 without one) and the path is the rest ("/" when empty).
//
// Every request ends in exactly one event, unless it is closed first:
//   "PageReceived" void(const String& url, int32_t status, const HTTPHeaders&, const String&
//     content): the connection ended after it was made (the server closed it after its
//     reply, or it broke): the status of the reply's status line (0 without one), its headers
//     and the body received so far, as bytes.
//   "Error" void(int32_t code): the connection could not be made (kErrorLostConnection for a
//     refused one, kErrorAddress for an unknown host or a malformed URL, kErrorInvalidPort),
//     the request ran longer than Timeout (kErrorTimedOut), or the reply grew beyond
//     MaxReplyBytes (kErrorReplyTooLarge). The connection is closed before the event.
// Events run through the dispatch guard; a handler may call Get again or destroy the socket.
// A subclass handles them itself by overriding Event_PageReceived and Event_Error.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/Object.h"
#include "framework/SocketErrors.h"

namespace fw {

// Header lines of a reply in their order: name and value, both as sent (value trimmed).
using HTTPHeaders = std::vector<std::pair<String, String>>;

class HTTPSocket : public Object, public SocketErrors {
 public:
  HTTPSocket();
  ~HTTPSocket() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  void Get(const String& url);
  // Closes the open request, if any; it raises nothing more. Harmless when none is open.
  void Close();
  // A request is open: sent or about to be, not yet answered.
  bool IsOpen() const;

  // The longest a request may take from Get to the end of its reply, in milliseconds; 0 (the
  // default) waits for ever.
  int32_t Timeout() const;
  void SetTimeout(int32_t ms);
  // The most bytes a reply (status line, headers and body) may have; 0 (the default) is no
  // limit.
  int64_t MaxReplyBytes() const;
  void SetMaxReplyBytes(int64_t bytes);

  // Designer settings of the placed socket; Get takes its host and port from the URL.
  const String& Address() const { return address_; }
  void SetAddress(const String& address) { address_ = address; }
  int32_t Port() const { return port_; }
  void SetPort(int32_t port) { port_ = port; }

  // The request Get sends for `url`: host (without port), port, and the request bytes.
  // `valid` is false, with `error` set, for a URL Get refuses.
  struct Request {
    bool valid = false;
    int32_t error = 0;
    String host;
    int32_t port = 80;
    String bytes;
  };
  static Request RequestFor(const String& url);

  virtual void Event_PageReceived(const String& url, int32_t httpStatus, const HTTPHeaders& headers,
                                  const String& content) {
    RaiseEvent<void, const String&, int32_t, const HTTPHeaders&, const String&>("PageReceived", url,
                                                                                httpStatus, headers, content);
  }
  virtual void Event_Error(int32_t code) { RaiseEvent<void, int32_t>("Error", code); }

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  String address_;
  int32_t port_ = 0;
};

}  // namespace fw
