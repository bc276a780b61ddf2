/*
 * Serves a script of replies over TCP in the test process. The newConnection handler takes each
 * pending socket, resets the per-connection observations, writes the greeting and connects two
 * handlers to the socket. Both keep their own progress in shared_ptrs that the lambdas capture, so
 * that state lives as long as the socket's handlers. The number `mine` ties each connection to its
 * count, so only the latest connection updates received and clientClosed. listen on port 0 lets
 * the system choose a free port, which Port then reports.
 */
#include "support/ScriptedLineServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testing_support {

struct ScriptedLineServer::Impl {
  std::string greeting;
  std::vector<std::string> replies;
  bool closeAfterLast = true;
  std::string received;
  int connections = 0;
  bool clientClosed = false;
  // Last, so it goes first: the connections it owns may still report while they close.
  QTcpServer server;
};

ScriptedLineServer::ScriptedLineServer(std::string greeting, std::vector<std::string> replies, bool closeAfterLast)
    : d_(std::make_unique<Impl>()) {
  d_->greeting = std::move(greeting);
  d_->replies = std::move(replies);
  d_->closeAfterLast = closeAfterLast;
  Impl* d = d_.get();
  QObject::connect(&d->server, &QTcpServer::newConnection, &d->server, [d] {
    while (QTcpSocket* peer = d->server.nextPendingConnection()) {
      ++d->connections;
      d->received.clear();
      d->clientClosed = false;
      auto pending = std::make_shared<std::string>();
      auto answered = std::make_shared<size_t>(0);
      auto serverClosing = std::make_shared<bool>(false);
      // Closes only when closeAfterLast is set and every reply is out. It sets serverClosing
      // first, so the disconnected handler does not take the close for the client's.
      auto closeIfDone = [d, peer, answered, serverClosing] {
        if (d->closeAfterLast && *answered >= d->replies.size()) {
          *serverClosing = true;
          peer->disconnectFromHost();
        }
      };
      if (!d->greeting.empty()) peer->write(d->greeting.data(), static_cast<qint64>(d->greeting.size()));
      // With no replies, a closing server hangs up right after the greeting.
      if (d->replies.empty()) closeIfDone();
      const int mine = d->connections;
      QObject::connect(peer, &QTcpSocket::readyRead, peer, [d, peer, pending, answered, closeIfDone, mine] {
        QByteArray bytes = peer->readAll();
        // Bytes from an older connection still drive its replies but are not recorded.
        if (mine == d->connections) d->received.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        pending->append(bytes.constData(), static_cast<size_t>(bytes.size()));
        size_t end;
        // Each complete CR LF line uses up one reply. Example: "A\r\nB\r\nC" with two replies
        // writes both, and "C" waits in pending for its line end. With no replies left, whole
        // lines stay in pending unanswered.
        while ((end = pending->find("\r\n")) != std::string::npos && *answered < d->replies.size()) {
          pending->erase(0, end + 2);
          const std::string& reply = d->replies[(*answered)++];
          peer->write(reply.data(), static_cast<qint64>(reply.size()));
          closeIfDone();
        }
      });
      QObject::connect(peer, &QTcpSocket::disconnected, peer, [d, serverClosing, mine] {
        if (!*serverClosing && mine == d->connections) d->clientClosed = true;
      });
    }
  });
  d_->server.listen(QHostAddress::LocalHost, 0);
}

ScriptedLineServer::~ScriptedLineServer() = default;

bool ScriptedLineServer::Listening() const {
  return d_->server.isListening();
}

int ScriptedLineServer::Port() const {
  return d_->server.serverPort();
}

const std::string& ScriptedLineServer::Received() const {
  return d_->received;
}

int ScriptedLineServer::Connections() const {
  return d_->connections;
}

bool ScriptedLineServer::ClientClosed() const {
  return d_->clientClosed;
}

}  // namespace testing_support
