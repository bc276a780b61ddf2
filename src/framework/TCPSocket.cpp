#include "framework/TCPSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "framework/Dispatch.h"

namespace fw {
namespace {

int32_t ErrorCodeOf(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::HostNotFoundError:
      return TCPSocket::kErrorAddress;
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketResourceError:
    case QAbstractSocket::UnsupportedSocketOperationError:
      return TCPSocket::kErrorOpenDriver;
    case QAbstractSocket::SocketTimeoutError:
      return TCPSocket::kErrorTimedOut;
    default:  // refused, closed by the peer, reset, unreachable network
      return TCPSocket::kErrorLostConnection;
  }
}

}  // namespace

struct TCPSocket::Impl {
  TCPSocket* self = nullptr;
  // The open connection; null when there is none. Owned: deleted on close, later when the
  // close happens inside one of its own signals.
  QTcpSocket* sock = nullptr;
  // Restarted whenever the connection makes progress; owned by `sock`.
  QTimer* idle = nullptr;
  // Runs once from Connect when there is a deadline; owned by `sock`.
  QTimer* limit = nullptr;
  int callbackDepth = 0;
  QByteArray buffer;
  int64_t receivedTotal = 0;
  int32_t timeout = 0;
  int32_t deadline = 0;
  int64_t maxBytes = 0;
  // Outlives the socket object, so a callback can tell that a handler destroyed it.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  void Drop() {
    if (sock == nullptr) return;
    QTcpSocket* s = sock;
    sock = nullptr;
    // A connection deleted later must not time out meanwhile: its timers' handlers would end
    // the connection that came after it.
    for (QTimer* t : {idle, limit}) {
      if (t != nullptr) t->stop();
    }
    idle = nullptr;
    limit = nullptr;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    if (callbackDepth > 0) {
      s->deleteLater();
    } else {
      delete s;
    }
  }

  // Runs a handler of one of the connection's signals; `body` may raise events, and those may
  // close or destroy the socket.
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

  // Acknowledges what arrives at once rather than after the system's delayed-acknowledgement
  // wait (40 ms on Linux). A request-and-reply client sends little after it has received, so
  // the system holds its acknowledgements back hoping to send them with data; a server that
  // writes its reply in several small pieces (dictd writes each line of a definition
  // separately) then holds the rest of the reply until that acknowledgement comes. The
  // setting lapses as the connection goes on, so it is renewed after every write and read.
  void AckPromptly() {
#ifdef TCP_QUICKACK
    if (sock == nullptr) return;
    const qintptr fd = sock->socketDescriptor();
    if (fd < 0) return;
    const int on = 1;
    ::setsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
  }

  // Hands what Write queued to the system at once instead of on a later pass of the event loop,
  // so the peer starts on a request while the handler that wrote it goes on (drawing, say).
  // A failure found here raises nothing inside Write: the connection's signals are held while
  // it sends, and the failure is reported from the event loop like any other.
  void SendNow() {
    QTcpSocket* s = sock;
    if (s->state() != QAbstractSocket::ConnectedState) return;  // sent once connected
    {
      const QSignalBlocker quiet(s);
      s->flush();
    }
    AckPromptly();
    if (s->state() == QAbstractSocket::ConnectedState) return;
    const int32_t code = ErrorCodeOf(s->error());
    QTimer::singleShot(0, s, [this, s, code, stillAlive = alive] {
      if (*stillAlive && sock == s) InCallback([this, code] { Fail(code); });
    });
  }

  void Progress() {
    if (idle != nullptr && timeout > 0) idle->start(timeout);
  }

  // Moves what the connection holds into the buffer; false when the limit was passed (the
  // connection has then failed).
  bool TakeIncoming() {
    QByteArray bytes = sock->readAll();
    AckPromptly();
    if (bytes.isEmpty()) return true;
    receivedTotal += bytes.size();
    if (maxBytes > 0 && receivedTotal > maxBytes) {
      Fail(kErrorReplyTooLarge);
      return false;
    }
    buffer.append(bytes);
    return true;
  }

  // New bytes arrived: offer them. Answers whether the same connection is still open after the
  // handler ran.
  bool Deliver() {
    QTcpSocket* before = sock;
    auto stillAlive = alive;
    if (!TakeIncoming()) return false;
    Progress();
    Dispatch::Guard([this] { self->Event_DataAvailable(); });
    return *stillAlive && sock == before && sock != nullptr;
  }

  void Ended(int32_t code) {
    // Bytes that came with the close are offered first: a handler may finish with them.
    QTcpSocket* before = sock;
    if (sock->bytesAvailable() > 0 && !Deliver()) return;
    if (sock != before || sock == nullptr) return;
    Fail(code);
  }
};

const ClassInfo& TCPSocket::Class() {
  static const ClassInfo info("TCPSocket", &Object::Class(),
                              {Prop("Address", &TCPSocket::SetAddress), Prop("Port", &TCPSocket::SetPort)},
                              {Ev<void()>("Connected"), Ev<void()>("DataAvailable"), Ev<void(int32_t)>("Error")});
  return info;
}

TCPSocket::TCPSocket() : d_(std::make_unique<Impl>()) {
  d_->self = this;
}

TCPSocket::~TCPSocket() {
  *d_->alive = false;
  d_->Drop();
}

void TCPSocket::Connect() {
  Close();
  auto* s = new QTcpSocket();
  d_->sock = s;
  d_->receivedTotal = 0;
  Impl* d = d_.get();

  int32_t refusal = 0;
  if (address_.empty()) refusal = kErrorAddress;
  if (port_ < 1 || port_ > 65535) refusal = kErrorInvalidPort;
  if (refusal != 0) {
    // Events never arrive inside Connect: the refusal comes from the event loop like any answer.
    QTimer::singleShot(0, s, [d, refusal] { d->InCallback([d, refusal] { d->Fail(refusal); }); });
    return;
  }

  QObject::connect(s, &QTcpSocket::connected, s, [d] {
    d->InCallback([d] {
      d->AckPromptly();
      d->Progress();
      Dispatch::Guard([d] { d->self->Event_Connected(); });
    });
  });
  QObject::connect(s, &QTcpSocket::bytesWritten, s, [d] { d->AckPromptly(); });
  QObject::connect(s, &QTcpSocket::readyRead, s, [d] { d->InCallback([d] { d->Deliver(); }); });
  QObject::connect(s, &QTcpSocket::errorOccurred, s, [d](QAbstractSocket::SocketError e) {
    d->InCallback([d, e] { d->Ended(ErrorCodeOf(e)); });
  });
  // A close by the peer also raises RemoteHostClosedError; whichever comes first ends it.
  QObject::connect(s, &QTcpSocket::disconnected, s,
                   [d] { d->InCallback([d] { d->Ended(kErrorLostConnection); }); });
  d_->idle = new QTimer(s);
  d_->idle->setSingleShot(true);
  QObject::connect(d_->idle, &QTimer::timeout, s, [d] { d->InCallback([d] { d->Fail(kErrorTimedOut); }); });
  d_->Progress();
  if (d_->deadline > 0) {
    d_->limit = new QTimer(s);
    d_->limit->setSingleShot(true);
    QObject::connect(d_->limit, &QTimer::timeout, s,
                     [d] { d->InCallback([d] { d->Fail(kErrorTimedOut); }); });
    d_->limit->start(d_->deadline);
  }
  s->connectToHost(QString::fromStdString(address_), static_cast<quint16>(port_));
}

void TCPSocket::Close() {
  d_->Drop();
  d_->buffer.clear();
}

bool TCPSocket::IsConnected() const {
  return d_->sock != nullptr;
}

void TCPSocket::Write(const String& bytes) {
  if (d_->sock == nullptr || bytes.empty()) return;
  d_->sock->write(bytes.data(), static_cast<qint64>(bytes.size()));
  d_->SendNow();
}

String TCPSocket::Lookahead() const {
  return d_->buffer.toStdString();
}

String TCPSocket::Read(int64_t count) {
  if (count <= 0) return {};
  const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(count), d_->buffer.size());
  String out(d_->buffer.constData(), static_cast<size_t>(n));
  d_->buffer.remove(0, n);
  return out;
}

String TCPSocket::ReadAll() {
  String out = d_->buffer.toStdString();
  d_->buffer.clear();
  return out;
}

int32_t TCPSocket::Timeout() const {
  return d_->timeout;
}

void TCPSocket::SetTimeout(int32_t ms) {
  d_->timeout = ms < 0 ? 0 : ms;
}

int32_t TCPSocket::Deadline() const {
  return d_->deadline;
}

void TCPSocket::SetDeadline(int32_t ms) {
  d_->deadline = ms < 0 ? 0 : ms;
}

int64_t TCPSocket::MaxReceiveBytes() const {
  return d_->maxBytes;
}

void TCPSocket::SetMaxReceiveBytes(int64_t bytes) {
  d_->maxBytes = bytes < 0 ? 0 : bytes;
}

}  // namespace fw
