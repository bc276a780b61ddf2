/*
 * Sends each client a head at once, then one byte at a time without end. For each socket a QTimer,
 * parented to the socket so it goes with it, writes the next byte of trickle every intervalMs. It
 * wraps by `sent % size`, so trickle "ab" yields a, b, a, b and so on. Incoming bytes are read and
 * thrown away. Trickled and ClientClosed follow only the latest connection, matched by its number
 * `mine`, while Connections counts all.
 */
#include "support/TricklingServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testing_support {

struct TricklingServer::Impl {
  std::string head;
  std::string trickle;
  int intervalMs = 0;
  int64_t trickled = 0;
  int connections = 0;
  bool clientClosed = false;
  // Last, so it goes first: the connections and timers it owns may still report while they close.
  QTcpServer server;
};

TricklingServer::TricklingServer(std::string head, std::string trickle, int intervalMs)
    : d_(std::make_unique<Impl>()) {
  d_->head = std::move(head);
  d_->trickle = std::move(trickle);
  d_->intervalMs = intervalMs;
  Impl* d = d_.get();
  QObject::connect(&d->server, &QTcpServer::newConnection, &d->server, [d] {
    while (QTcpSocket* peer = d->server.nextPendingConnection()) {
      // Per-connection observations restart, so they describe the newest client.
      const int mine = ++d->connections;
      d->trickled = 0;
      d->clientClosed = false;
      if (!d->head.empty()) peer->write(d->head.data(), static_cast<qint64>(d->head.size()));
      auto* timer = new QTimer(peer);  // goes with the connection
      auto sent = std::make_shared<int64_t>(0);
      QObject::connect(timer, &QTimer::timeout, peer, [d, peer, mine, sent] {
        // An empty trickle sends nothing; a socket no longer connected gets no more bytes.
        if (d->trickle.empty() || peer->state() != QAbstractSocket::ConnectedState) return;
        peer->write(&d->trickle[static_cast<size_t>(*sent) % d->trickle.size()], 1);
        // Pushes the single byte onto the socket now, not at the next event loop turn.
        peer->flush();
        ++*sent;
        if (mine == d->connections) d->trickled = *sent;
      });
      timer->start(d->intervalMs);
      QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->readAll(); });
      QObject::connect(peer, &QTcpSocket::disconnected, peer, [d, timer, mine] {
        // Stops writing once the client is gone.
        timer->stop();
        if (mine == d->connections) d->clientClosed = true;
      });
    }
  });
  d_->server.listen(QHostAddress::LocalHost, 0);
}

TricklingServer::~TricklingServer() = default;

bool TricklingServer::Listening() const {
  return d_->server.isListening();
}

int TricklingServer::Port() const {
  return d_->server.serverPort();
}

std::string TricklingServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

int64_t TricklingServer::Trickled() const {
  return d_->trickled;
}

int TricklingServer::Connections() const {
  return d_->connections;
}

bool TricklingServer::ClientClosed() const {
  return d_->clientClosed;
}

}  // namespace testing_support
