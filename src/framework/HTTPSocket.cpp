#include "framework/HTTPSocket.h"

#include "framework/TCPSocket.h"

namespace fw {
namespace {

// A reply split into its status line's code, its header lines and its body. A reply that does
// not begin with a status line is all body, with status 0.
struct Reply {
  int32_t status = 0;
  HTTPHeaders headers;
  String body;
};

String TrimBlanks(const String& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == String::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

Reply SplitReply(const String& data) {
  Reply r;
  if (data.rfind("HTTP/", 0) != 0) {
    r.body = data;
    return r;
  }
  // The head ends at the first empty line; servers end lines with CR LF, some with LF alone.
  size_t headEnd = data.find("\r\n\r\n");
  size_t bodyStart = headEnd == String::npos ? String::npos : headEnd + 4;
  size_t lfEnd = data.find("\n\n");
  if (lfEnd != String::npos && (headEnd == String::npos || lfEnd < headEnd)) {
    headEnd = lfEnd;
    bodyStart = lfEnd + 2;
  }
  String head = headEnd == String::npos ? data : data.substr(0, headEnd);
  r.body = bodyStart == String::npos ? "" : data.substr(bodyStart);

  size_t lineStart = 0;
  bool first = true;
  while (lineStart <= head.size()) {
    size_t lineEnd = head.find('\n', lineStart);
    String line = head.substr(lineStart, lineEnd == String::npos ? String::npos : lineEnd - lineStart);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      // "HTTP/1.1 404 Not Found": the code is the second word.
      size_t sp = line.find(' ');
      if (sp != String::npos) {
        int32_t code = 0;
        size_t i = sp + 1;
        for (; i < line.size() && i < sp + 4 && line[i] >= '0' && line[i] <= '9'; ++i) {
          code = code * 10 + (line[i] - '0');
        }
        if (i == sp + 4) r.status = code;
      }
      first = false;
    } else if (size_t colon = line.find(':'); colon != String::npos) {
      r.headers.emplace_back(line.substr(0, colon), TrimBlanks(line.substr(colon + 1)));
    }
    if (lineEnd == String::npos) break;
    lineStart = lineEnd + 1;
  }
  return r;
}

}  // namespace

// The codes of the connection's errors are passed on as the request's.
static_assert(HTTPSocket::kErrorOpenDriver == TCPSocket::kErrorOpenDriver);
static_assert(HTTPSocket::kErrorLostConnection == TCPSocket::kErrorLostConnection);
static_assert(HTTPSocket::kErrorAddress == TCPSocket::kErrorAddress);
static_assert(HTTPSocket::kErrorInvalidPort == TCPSocket::kErrorInvalidPort);
static_assert(HTTPSocket::kErrorTimedOut == TCPSocket::kErrorTimedOut);
static_assert(HTTPSocket::kErrorReplyTooLarge == TCPSocket::kErrorReplyTooLarge);

// The open request's connection. The TCP client connects, sends, caps what arrives, times the
// request out and reports from the event loop; its events end the request. Its Timeout (the
// no-progress time) stays 0: a request's time-out is its Deadline, counted from Get.
struct HTTPSocket::Impl final : TCPSocket {
  HTTPSocket* owner = nullptr;
  String url;
  String request;
  String received;  // the reply so far
  bool connected = false;

  void Event_Connected() override {
    connected = true;
    Write(request);
  }

  void Event_DataAvailable() override { received += ReadAll(); }

  // Runs inside the connection's dispatch guard, after the connection was closed. Its
  // handlers may call Get again or destroy the socket, and with it this object: nothing here
  // is touched after them.
  void Event_Error(int32_t code) override {
    // Once the connection was made, its end (closed by the server after its reply, or broken)
    // ends the reply; running out of time or room fails the request at any point.
    if (!connected || code == kErrorTimedOut || code == kErrorReplyTooLarge) {
      received.clear();
      owner->Event_Error(code);
      return;
    }
    const Reply reply = SplitReply(received);
    received.clear();
    const String u = url;
    owner->Event_PageReceived(u, reply.status, reply.headers, reply.body);
  }
};

const ClassInfo& HTTPSocket::Class() {
  static const ClassInfo info(
      "HTTPSocket", &Object::Class(),
      {Prop("Address", &HTTPSocket::SetAddress), Prop("Port", &HTTPSocket::SetPort)},
      {Ev<void(const String&, int32_t, const HTTPHeaders&, const String&)>("PageReceived"),
       Ev<void(int32_t)>("Error")});
  return info;
}

HTTPSocket::HTTPSocket() : d_(std::make_unique<Impl>()) {
  d_->owner = this;
}

HTTPSocket::~HTTPSocket() = default;

HTTPSocket::Request HTTPSocket::RequestFor(const String& url) {
  Request r;
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) {  // no blank or control byte may reach the request line
      r.error = kErrorAddress;
      return r;
    }
  }
  size_t scheme = url.find("://");
  size_t hostStart = scheme == String::npos ? 0 : scheme + 3;
  size_t slash = url.find('/', hostStart);
  String hostPart = url.substr(hostStart, slash == String::npos ? String::npos : slash - hostStart);
  String path = slash == String::npos ? "/" : url.substr(slash);

  String host = hostPart;
  size_t colon = hostPart.rfind(':');
  if (colon != String::npos && hostPart.find(']', colon) == String::npos) {
    host = hostPart.substr(0, colon);
    String digits = hostPart.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != String::npos) {
      r.error = kErrorInvalidPort;
      return r;
    }
    r.port = std::stoi(digits);
    if (r.port < 1 || r.port > 65535) {
      r.error = kErrorInvalidPort;
      return r;
    }
  }
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty()) {
    r.error = kErrorAddress;
    return r;
  }
  r.host = host;
  r.bytes =
      "GET " + path + " HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: " + hostPart + "\r\n\r\n";
  r.valid = true;
  return r;
}

void HTTPSocket::Get(const String& url) {
  Close();
  const Request req = RequestFor(url);
  d_->url = url;
  d_->request = req.bytes;
  d_->connected = false;
  if (req.valid) {
    d_->SetAddress(req.host);
    d_->SetPort(req.port);
  } else {
    // The connection refuses a URL Get refuses, from the event loop like any answer (events
    // never arrive inside Get): without a host as an address error, with port 0 as a port
    // error.
    d_->SetAddress("");
    d_->SetPort(req.error == kErrorInvalidPort ? 0 : 80);
  }
  d_->Connect();
}

void HTTPSocket::Close() {
  d_->Close();
  d_->received.clear();
}

bool HTTPSocket::IsOpen() const {
  return d_->IsConnected();
}

int32_t HTTPSocket::Timeout() const {
  return d_->Deadline();
}

void HTTPSocket::SetTimeout(int32_t ms) {
  d_->SetDeadline(ms);
}

int64_t HTTPSocket::MaxReplyBytes() const {
  return d_->MaxReceiveBytes();
}

void HTTPSocket::SetMaxReplyBytes(int64_t bytes) {
  d_->SetMaxReceiveBytes(bytes);
}

}  // namespace fw
