#include "framework/HTTPSocket.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "framework/Dispatch.h"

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

int32_t ErrorCodeOf(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::HostNotFoundError:
      return HTTPSocket::kErrorAddress;
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketResourceError:
    case QAbstractSocket::UnsupportedSocketOperationError:
      return HTTPSocket::kErrorOpenDriver;
    case QAbstractSocket::SocketTimeoutError:
      return HTTPSocket::kErrorTimedOut;
    default:  // refused, reset, unreachable network: the connection was lost
      return HTTPSocket::kErrorLostConnection;
  }
}

}  // namespace

struct HTTPSocket::Impl {
  HTTPSocket* self = nullptr;
  // The open request's connection; null when none is open. Owned: deleted on close, later
  // when the close happens inside one of its own signals.
  QTcpSocket* sock = nullptr;
  int callbackDepth = 0;  // signals of `sock` being handled now
  String url;
  String request;
  QByteArray received;
  bool connected = false;
  int32_t timeout = 0;
  int64_t maxBytes = 0;
  // Outlives the socket object, so a callback can tell that a handler destroyed it.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  void Drop() {
    if (sock == nullptr) return;
    QTcpSocket* s = sock;
    sock = nullptr;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    if (callbackDepth > 0) {
      s->deleteLater();
    } else {
      delete s;
    }
  }

  // Runs a handler of one of the connection's signals; `body` may raise events.
  template <class F>
  void InCallback(F body) {
    auto stillAlive = alive;
    ++callbackDepth;
    body();
    if (*stillAlive) --callbackDepth;
  }

  void Fail(int32_t code) {
    Drop();
    Dispatch::Guard([this, code] { self->Event_Error(code); });
  }

  void ConnectionEnded() {
    if (sock != nullptr) received.append(sock->readAll());
    if (maxBytes > 0 && received.size() > maxBytes) {
      Fail(kErrorReplyTooLarge);
      return;
    }
    Drop();
    Reply reply = SplitReply(received.toStdString());
    received.clear();
    String u = url;
    Dispatch::Guard([&] { self->Event_PageReceived(u, reply.status, reply.headers, reply.body); });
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
  d_->self = this;
}

HTTPSocket::~HTTPSocket() {
  *d_->alive = false;
  d_->Drop();
}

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
  Request req = RequestFor(url);
  d_->url = url;
  d_->request = req.bytes;
  d_->received.clear();
  d_->connected = false;

  auto* s = new QTcpSocket();
  d_->sock = s;
  Impl* d = d_.get();
  if (!req.valid) {
    // Events never arrive inside Get: the refusal comes from the event loop like any answer.
    int32_t code = req.error;
    QTimer::singleShot(0, s, [d, code] { d->InCallback([d, code] { d->Fail(code); }); });
    return;
  }

  QObject::connect(s, &QTcpSocket::connected, s, [d] {
    d->connected = true;
    d->sock->write(d->request.data(), static_cast<qint64>(d->request.size()));
  });
  QObject::connect(s, &QTcpSocket::readyRead, s, [d] {
    d->InCallback([d] {
      d->received.append(d->sock->readAll());
      if (d->maxBytes > 0 && d->received.size() > d->maxBytes) d->Fail(kErrorReplyTooLarge);
    });
  });
  QObject::connect(s, &QTcpSocket::disconnected, s, [d] { d->InCallback([d] { d->ConnectionEnded(); }); });
  QObject::connect(s, &QTcpSocket::errorOccurred, s, [d](QAbstractSocket::SocketError e) {
    d->InCallback([d, e] {
      if (d->connected) {
        d->ConnectionEnded();  // closed by the server, or broken: the reply ends here
      } else {
        d->Fail(ErrorCodeOf(e));
      }
    });
  });
  if (d_->timeout > 0) {
    QTimer::singleShot(d_->timeout, s, [d] { d->InCallback([d] { d->Fail(kErrorTimedOut); }); });
  }
  s->connectToHost(QString::fromStdString(req.host), static_cast<quint16>(req.port));
}

void HTTPSocket::Close() {
  d_->Drop();
  d_->received.clear();
}

bool HTTPSocket::IsOpen() const {
  return d_->sock != nullptr;
}

int32_t HTTPSocket::Timeout() const {
  return d_->timeout;
}

void HTTPSocket::SetTimeout(int32_t ms) {
  d_->timeout = ms < 0 ? 0 : ms;
}

int64_t HTTPSocket::MaxReplyBytes() const {
  return d_->maxBytes;
}

void HTTPSocket::SetMaxReplyBytes(int64_t bytes) {
  d_->maxBytes = bytes < 0 ? 0 : bytes;
}

}  // namespace fw
