/*
 * Answers one HTTP-like request per connection from a single scripted reply. For each socket, a
 * readyRead handler gathers bytes into its own request buffer until the blank line ending the
 * headers arrives, then writes the reply once and, when closeAfterReply is set, closes.
 * Connections counts every socket, but only the first one records into received and reports a
 * client close. The per-connection flags live in shared_ptrs shared by that socket's handlers.
 */
#include "support/ScriptedTcpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testing_support {

struct ScriptedTcpServer::Impl {
  std::string reply;
  bool closeAfterReply = true;
  std::string received;
  int connections = 0;
  bool clientClosed = false;
  // Last, so it goes first: the connections it owns may still report while they close.
  QTcpServer server;
};

ScriptedTcpServer::ScriptedTcpServer(std::string reply, bool closeAfterReply) : d_(std::make_unique<Impl>()) {
  d_->reply = std::move(reply);
  d_->closeAfterReply = closeAfterReply;
  Impl* d = d_.get();
  QObject::connect(&d->server, &QTcpServer::newConnection, &d->server, [d] {
    while (QTcpSocket* peer = d->server.nextPendingConnection()) {
      // first is true for connection number 1 only; the counter still counts every later one.
      const bool first = d->connections++ == 0;
      auto answered = std::make_shared<bool>(false);
      auto request = std::make_shared<std::string>();
      auto serverClosing = std::make_shared<bool>(false);
      QObject::connect(peer, &QTcpSocket::readyRead, peer,
                       [d, peer, first, answered, request, serverClosing] {
                         QByteArray bytes = peer->readAll();
                         if (first) d->received.append(bytes.constData(), static_cast<size_t>(bytes.size()));
                         request->append(bytes.constData(), static_cast<size_t>(bytes.size()));
                         // Example: "GET / HTTP/1.1\r\n" then "Host: x\r\n\r\n" gets its answer on
                         // the second chunk. Bytes after the answer are still recorded but never
                         // answered again.
                         if (*answered || request->find("\r\n\r\n") == std::string::npos) return;
                         *answered = true;
                         // An empty reply writes nothing, yet the connection still closes when
                         // closeAfterReply is set.
                         if (!d->reply.empty())
                           peer->write(d->reply.data(), static_cast<qint64>(d->reply.size()));
                         // serverClosing is set before disconnecting, so the disconnected handler
                         // does not count this as the client closing.
                         if (d->closeAfterReply) {
                           *serverClosing = true;
                           peer->disconnectFromHost();
                         }
                       });
      if (first) {
        QObject::connect(peer, &QTcpSocket::disconnected, peer, [d, serverClosing] {
          if (!*serverClosing) d->clientClosed = true;
        });
      }
    }
  });
  d_->server.listen(QHostAddress::LocalHost, 0);
}

ScriptedTcpServer::~ScriptedTcpServer() = default;

bool ScriptedTcpServer::Listening() const {
  return d_->server.isListening();
}

int ScriptedTcpServer::Port() const {
  return d_->server.serverPort();
}

std::string ScriptedTcpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

const std::string& ScriptedTcpServer::Received() const {
  return d_->received;
}

int ScriptedTcpServer::Connections() const {
  return d_->connections;
}

bool ScriptedTcpServer::ClientClosed() const {
  return d_->clientClosed;
}

}  // namespace testing_support
