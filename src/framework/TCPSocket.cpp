#include "framework/TCPSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "framework/Dispatch.h"
#include "framework/NetworkModule.h"
#include "framework/SocketConnection.h"

namespace fw {
namespace {

int32_t ErrorCodeOf(SocketConnection::End how) {
  switch (how) {
    case SocketConnection::End::kHostNotFound:
      return TCPSocket::kErrorAddress;
    case SocketConnection::End::kNoResources:
      return TCPSocket::kErrorOpenDriver;
    case SocketConnection::End::kTimedOut:
      return TCPSocket::kErrorTimedOut;
    case SocketConnection::End::kLost:
      break;
  }
  return TCPSocket::kErrorLostConnection;
}

}  // namespace

struct TCPSocket::Impl final : SocketConnection::Listener {
  TCPSocket* self = nullptr;
  // What the current Connect made; both null when there is no connection. `attempt` lives as
  // long as the attempt: the connection's Context, or an object of its own when no connection
  // could be made (the refusal or failure then comes from the event loop). Freed on close,
  // later when the close happens inside one of the connection's own calls.
  SocketConnection* conn = nullptr;
  QObject* attempt = nullptr;
  // Restarted whenever the connection makes progress; owned by `attempt`.
  QTimer* idle = nullptr;
  // Runs once from Connect when there is a deadline; owned by `attempt`.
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
    if (attempt == nullptr) return;
    // A connection freed later must not time out meanwhile: its timers' handlers would end
    // the connection that came after it.
    for (QTimer* t : {idle, limit}) {
      if (t != nullptr) t->stop();
    }
    idle = nullptr;
    limit = nullptr;
    const bool later = callbackDepth > 0;
    if (conn != nullptr) {
      SocketConnection* c = conn;
      conn = nullptr;
      attempt = nullptr;
      c->Dispose(later);  // frees its context, and with it `attempt`
      return;
    }
    QObject* a = attempt;
    attempt = nullptr;
    if (later) {
      a->deleteLater();
    } else {
      delete a;
    }
  }

  // Runs a handler of one of the connection's calls; `body` may raise events, and those may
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

  // Fails the current attempt from the event loop: events never arrive inside Connect or Write.
  void FailSoon(int32_t code) {
    QTimer::singleShot(0, attempt, [this, a = attempt, code, stillAlive = alive] {
      if (*stillAlive && attempt == a) InCallback([this, code] { Fail(code); });
    });
  }

  // Acknowledges what arrives at once rather than after the system's delayed-acknowledgement
  // wait (40 ms on Linux). A request-and-reply client sends little after it has received, so
  // the system holds its acknowledgements back hoping to send them with data; a server that
  // writes its reply in several small pieces (dictd writes each line of a definition
  // separately) then holds the rest of the reply until that acknowledgement comes. The
  // setting lapses as the connection goes on, so it is renewed after every write and read.
  void AckPromptly() {
#ifdef TCP_QUICKACK
    if (conn == nullptr) return;
    const int fd = conn->Descriptor();
    if (fd < 0) return;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
  }

  // Hands what Write queued to the system at once instead of on a later pass of the event loop,
  // so the peer starts on a request while the handler that wrote it goes on (drawing, say).
  // A failure found here raises nothing inside Write: it is reported from the event loop like
  // any other.
  void SendNow() {
    SocketConnection::End how = SocketConnection::End::kLost;
    if (conn->SendQueued(&how)) {
      AckPromptly();
      return;
    }
    FailSoon(ErrorCodeOf(how));
  }

  void Progress() {
    if (idle != nullptr && timeout > 0) idle->start(timeout);
  }

  // Moves what the connection holds into the buffer; false when the limit was passed (the
  // connection has then failed).
  bool TakeIncoming() {
    QByteArray bytes = conn->ReadAll();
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

  // Reads what the system already holds for the connection, at once and without a word to the
  // handler; answers whether anything came. A close or an error met on the way stays with the
  // system, and the connection reports it from the event loop as ever; so does a reply that
  // grows past the limit here.
  bool TakeArrived() {
    if (conn == nullptr || !conn->IsConnected()) return false;
    const int fd = conn->Descriptor();
    if (fd < 0) return false;
    QByteArray bytes = conn->ReadAll();  // anything the connection itself holds comes first
    char chunk[16384];
    for (;;) {
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n <= 0) break;
      bytes.append(chunk, static_cast<qsizetype>(n));
      if (maxBytes > 0 && receivedTotal + bytes.size() > maxBytes) break;
    }
    if (bytes.isEmpty()) return false;
    AckPromptly();
    receivedTotal += bytes.size();
    if (maxBytes > 0 && receivedTotal > maxBytes) {
      FailSoon(kErrorReplyTooLarge);
      return false;
    }
    buffer.append(bytes);
    Progress();
    return true;
  }

  // New bytes arrived: offer them. Answers whether the same connection is still open after the
  // handler ran.
  bool Deliver() {
    SocketConnection* before = conn;
    auto stillAlive = alive;
    if (!TakeIncoming()) return false;
    Progress();
    Dispatch::Guard([this] { self->Event_DataAvailable(); });
    return *stillAlive && conn == before && conn != nullptr;
  }

  void EndWith(int32_t code) {
    // Bytes that came with the close are offered first: a handler may finish with them.
    SocketConnection* before = conn;
    if (conn->BytesAvailable() > 0 && !Deliver()) return;
    if (conn != before || conn == nullptr) return;
    Fail(code);
  }

  // The connection's calls.
  void Connected() override {
    InCallback([this] {
      AckPromptly();
      Progress();
      Dispatch::Guard([this] { self->Event_Connected(); });
    });
  }
  void BytesWritten() override { AckPromptly(); }
  void ReadyRead() override {
    InCallback([this] { Deliver(); });
  }
  void Ended(SocketConnection::End how) override {
    InCallback([this, how] { EndWith(ErrorCodeOf(how)); });
  }

  // Starts a timer owned by the attempt that fails the connection as timed out.
  QTimer* TimeOutTimer() {
    auto* t = new QTimer(attempt);
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, attempt, [this] { InCallback([this] { Fail(kErrorTimedOut); }); });
    return t;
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
  d_->receivedTotal = 0;
  int32_t refusal = 0;
  if (address_.empty()) refusal = kErrorAddress;
  if (port_ < 1 || port_ > 65535) refusal = kErrorInvalidPort;
  if (refusal == 0) d_->conn = NetworkModule::NewConnection(d_.get());
  if (d_->conn == nullptr) {
    d_->attempt = new QObject();
    d_->FailSoon(refusal != 0 ? refusal : kErrorOpenDriver);
    return;
  }
  d_->attempt = d_->conn->Context();
  d_->idle = d_->TimeOutTimer();
  d_->Progress();
  if (d_->deadline > 0) {
    d_->limit = d_->TimeOutTimer();
    d_->limit->start(d_->deadline);
  }
  d_->conn->ConnectToHost(address_, static_cast<uint16_t>(port_));
}

void TCPSocket::Close() {
  d_->Drop();
  d_->buffer.clear();
}

bool TCPSocket::IsConnected() const {
  return d_->attempt != nullptr;
}

void TCPSocket::Write(const String& bytes) {
  if (d_->conn == nullptr || bytes.empty()) return;
  d_->conn->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  d_->SendNow();
}

bool TCPSocket::TakeArrived() {
  return d_->TakeArrived();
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
