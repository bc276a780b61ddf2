// The network module's connection: a QTcpSocket reporting to a SocketConnection::Listener.
// Built into pippadoon-network.so only; see SocketConnection.h.
#include <QByteArray>
#include <QSignalBlocker>
#include <QTcpSocket>

#include "framework/SocketConnection.h"

namespace fw {
namespace {

// Maps Qt's socket errors onto End; access, resource and unsupported-operation errors all mean the
// system could not provide the socket.
SocketConnection::End EndOf(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::HostNotFoundError:
      return SocketConnection::End::kHostNotFound;
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketResourceError:
    case QAbstractSocket::UnsupportedSocketOperationError:
      return SocketConnection::End::kNoResources;
    case QAbstractSocket::SocketTimeoutError:
      return SocketConnection::End::kTimedOut;
    default:  // refused, closed by the peer, reset, unreachable network
      return SocketConnection::End::kLost;
  }
}

// Owns its socket through a raw pointer and reports to a listener it does not own; Dispose frees
// both the socket and itself.
class QtSocketConnection final : public SocketConnection {
 public:
  explicit QtSocketConnection(Listener* listener) : socket_(new QTcpSocket()) {
    QTcpSocket* s = socket_;
    // The socket is each connection's context, so the lambdas stop when it is deleted; they hold
    // the listener pointer, which must outlive them unless Dispose cuts them off first.
    QObject::connect(s, &QTcpSocket::connected, s, [listener] { listener->Connected(); });
    QObject::connect(s, &QTcpSocket::bytesWritten, s, [listener] { listener->BytesWritten(); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [listener] { listener->ReadyRead(); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s,
                     [listener](QAbstractSocket::SocketError e) { listener->Ended(EndOf(e)); });
    // A close by the peer also raises RemoteHostClosedError; the listener takes the first.
    QObject::connect(s, &QTcpSocket::disconnected, s, [listener] { listener->Ended(End::kLost); });
  }

  QObject* Context() override { return socket_; }

  void ConnectToHost(const std::string& host, uint16_t port) override {
    socket_->connectToHost(QString::fromStdString(host), port);
  }

  bool IsConnected() const override { return socket_->state() == QAbstractSocket::ConnectedState; }

  void Write(const char* bytes, int64_t count) override { socket_->write(bytes, count); }

  bool SendQueued(End* brokenHow) override {
    if (!IsConnected()) return true;  // sent once connected
    {
      // Signals are blocked while flushing, so no listener call runs inside this one, and a break
      // is read from the state afterwards instead.
      const QSignalBlocker quiet(socket_);
      socket_->flush();
    }
    if (IsConnected()) return true;
    *brokenHow = EndOf(socket_->error());
    return false;
  }

  QByteArray ReadAll() override { return socket_->readAll(); }
  int64_t BytesAvailable() const override { return socket_->bytesAvailable(); }
  // Qt answers -1 when the socket has no descriptor.
  int Descriptor() const override { return static_cast<int>(socket_->socketDescriptor()); }

  void Dispose(bool insideItsOwnCall) override {
    QTcpSocket* s = socket_;
    // All connections are cut first, so the abort reports nothing to the listener.
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    s->abort();
    // Inside one of the socket's own signals it cannot be deleted at once, so deleteLater frees it
    // once control returns to the event loop.
    if (insideItsOwnCall) {
      s->deleteLater();
    } else {
      delete s;
    }
    delete this;
  }

 private:
  ~QtSocketConnection() override = default;
  QTcpSocket* socket_;
};

}  // namespace
}  // namespace fw

// The module's one entry point (NetworkModule::kNewConnectionName).
extern "C" __attribute__((visibility("default"))) fw::SocketConnection* pippadoon_network_new_connection(
    fw::SocketConnection::Listener* listener) {
  // The caller owns the connection and frees it with Dispose.
  return new fw::QtSocketConnection(listener);
}
