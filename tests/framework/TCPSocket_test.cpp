// The TCP client against servers on loopback: the buffer, and that a connection ends in exactly
// one Error (refused, closed by the peer, silent too long or past its deadline, too much data)
// unless it is closed.
#include "framework/TCPSocket.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <memory>
#include <string>
#include <vector>

#include "support/EventLoopWait.h"
#include "support/HandListener.h"
#include "support/LoopbackPort.h"
#include "support/ScriptedLineServer.h"

namespace {

using fw::TCPSocket;
using testing_support::HandListener;
using testing_support::ScriptedLineServer;
using testing_support::WaitUntil;

// Records the events a socket raises; DataAvailable reads with `read` (nothing: leaves the bytes).
struct Recorder {
  int connected = 0;
  int dataEvents = 0;
  std::vector<int32_t> errors;
  std::string taken;

  Recorder(TCPSocket& s, bool readAll) {
    s.InstallEventHandler<void()>("Connected", [this] { ++connected; });
    s.InstallEventHandler<void()>("DataAvailable", [this, &s, readAll] {
      ++dataEvents;
      if (readAll) taken += s.ReadAll();
    });
    s.InstallEventHandler<void(int32_t)>("Error", [this](int32_t code) { errors.push_back(code); });
  }
};

void Aim(TCPSocket& s, int port) {
  s.SetAddress("127.0.0.1");
  s.SetPort(port);
}

int ClientSocketTo(int port) {
  return testing_support::HandListener::ClientSocketTo(port);
}

TEST(TCPSocket, BuffersWhatArrivesUntilItIsRead) {
  ScriptedLineServer server("hello\r\n", {"first\r\n", "second\r\n"}, false);
  ASSERT_TRUE(server.Listening());
  TCPSocket s;
  Recorder r(s, false);
  Aim(s, server.Port());
  s.Connect();
  EXPECT_EQ(r.connected, 0);  // events come from the event loop, never inside Connect
  ASSERT_TRUE(WaitUntil([&] { return s.Lookahead() == "hello\r\n"; }));
  EXPECT_EQ(r.connected, 1);
  EXPECT_EQ(s.Read(3), "hel");
  EXPECT_EQ(s.Lookahead(), "lo\r\n");
  s.Write("a\r\nb\r\n");
  ASSERT_TRUE(WaitUntil([&] { return s.Lookahead() == "lo\r\nfirst\r\nsecond\r\n"; }));
  EXPECT_EQ(s.ReadAll(), "lo\r\nfirst\r\nsecond\r\n");
  EXPECT_EQ(s.Lookahead(), "");
  EXPECT_EQ(s.Read(5), "");
  EXPECT_EQ(server.Received(), "a\r\nb\r\n");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(s.IsConnected());
  s.Close();
  EXPECT_FALSE(s.IsConnected());
  ASSERT_TRUE(WaitUntil([&] { return server.ClientClosed(); }));
  EXPECT_TRUE(r.errors.empty());  // a close of our own raises nothing
}

TEST(TCPSocket, EveryFailureEndsInOneError) {
  const int closedPort = testing_support::FreeLoopbackPort();
  struct Case {
    const char* name;
    std::unique_ptr<ScriptedLineServer> server;
    int port;  // when there is no server
    int32_t timeout;
    int64_t maxBytes;
    int32_t error;
    std::string taken;  // what the handler read before the error
  };
  std::vector<Case> cases;
  cases.push_back({"refused", nullptr, closedPort, 0, 0, TCPSocket::kErrorLostConnection, ""});
  cases.push_back({"no port", nullptr, 0, 0, 0, TCPSocket::kErrorInvalidPort, ""});
  cases.push_back({"closed by the peer, with its last bytes",
                   std::make_unique<ScriptedLineServer>("bye\r\n", std::vector<std::string>{}, true), 0, 0, 0,
                   TCPSocket::kErrorLostConnection, "bye\r\n"});
  cases.push_back({"silent", std::make_unique<ScriptedLineServer>("", std::vector<std::string>{}, false), 0, 300, 0,
                   TCPSocket::kErrorTimedOut, ""});
  cases.push_back({"silent after a greeting",
                   std::make_unique<ScriptedLineServer>("hi\r\n", std::vector<std::string>{}, false), 0, 300, 0,
                   TCPSocket::kErrorTimedOut, "hi\r\n"});
  cases.push_back({"too much",
                   std::make_unique<ScriptedLineServer>(std::string(5000, 'x'), std::vector<std::string>{}, false), 0,
                   0, 4096, TCPSocket::kErrorReplyTooLarge, ""});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCPSocket s;
    Recorder r(s, true);
    Aim(s, c.server ? c.server->Port() : c.port);
    s.SetTimeout(c.timeout);
    s.SetMaxReceiveBytes(c.maxBytes);
    s.Connect();
    ASSERT_TRUE(WaitUntil([&] { return !r.errors.empty(); }, 10000));
    EXPECT_EQ(r.errors, std::vector<int32_t>{c.error});
    EXPECT_FALSE(s.IsConnected());
    if (c.maxBytes == 0) {
      EXPECT_EQ(r.taken, c.taken);
    }
    EXPECT_LE(static_cast<int64_t>(r.taken.size()), c.maxBytes == 0 ? 1 << 20 : c.maxBytes);
    testing_support::RunEventsFor(50);
    EXPECT_EQ(r.errors.size(), 1u);  // nothing follows the error
  }
}

TEST(TCPSocket, WritesGoOutAtOnceAndTheirFailureComesFromTheEventLoop) {
  // Written while the connection is still being made: sent once it is.
  {
    ScriptedLineServer server("", {"ok\r\n"}, false);
    TCPSocket s;
    Recorder r(s, true);
    Aim(s, server.Port());
    s.Connect();
    s.Write("early\r\n");
    ASSERT_TRUE(WaitUntil([&] { return r.taken == "ok\r\n"; }));
    EXPECT_EQ(server.Received(), "early\r\n");
    EXPECT_TRUE(r.errors.empty());
  }
  // Written after the peer reset the connection, before the event loop heard of it: Write
  // raises nothing itself, and exactly one Error follows from the event loop.
  {
    HandListener listener;
    ASSERT_GT(listener.Port(), 0);
    TCPSocket s;
    Recorder r(s, true);
    Aim(s, listener.Port());
    s.Connect();
    ASSERT_TRUE(WaitUntil([&] { return r.connected == 1; }));
    const int client = ClientSocketTo(listener.Port());
    ASSERT_GE(client, 0);
    const int accepted = listener.Accept();
    ASSERT_GE(accepted, 0);
    const linger reset{1, 0};
    ASSERT_EQ(::setsockopt(accepted, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    ::close(accepted);
    // The reset has reached this side once the client socket reports it (no event loop runs).
    pollfd p{client, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    s.Write("too late\r\n");
    EXPECT_TRUE(r.errors.empty());
    ASSERT_TRUE(WaitUntil([&] { return !r.errors.empty(); }));
    EXPECT_EQ(r.errors, std::vector<int32_t>{TCPSocket::kErrorLostConnection});
    EXPECT_FALSE(s.IsConnected());
    testing_support::RunEventsFor(50);
    EXPECT_EQ(r.errors.size(), 1u);
  }
}

TEST(TCPSocket, ProgressKeepsTheTimeoutAway) {
  // Replies to each line: a connection that keeps talking never times out.
  ScriptedLineServer server("hi\r\n", {"1\r\n", "2\r\n", "3\r\n"}, false);
  TCPSocket s;
  Recorder r(s, true);
  Aim(s, server.Port());
  s.SetTimeout(1500);
  s.Connect();
  for (int i = 0; i < 3; ++i) {
    testing_support::RunEventsFor(300);
    s.Write("x\r\n");
  }
  ASSERT_TRUE(WaitUntil([&] { return r.taken == "hi\r\n1\r\n2\r\n3\r\n"; }));
  EXPECT_TRUE(r.errors.empty());
  ASSERT_TRUE(WaitUntil([&] { return !r.errors.empty(); }));
  EXPECT_EQ(r.errors, std::vector<int32_t>{TCPSocket::kErrorTimedOut});
}

TEST(TCPSocket, TheDeadlineEndsAConnectionThatKeepsTalking) {
  // The server answers every line for as long as the test goes on writing them (one each 100
  // ms, ten seconds' worth): only the deadline, which progress does not put off, ends it.
  const int kLines = 100;
  ScriptedLineServer server("", std::vector<std::string>(kLines, "r\r\n"), false);
  TCPSocket s;
  Recorder r(s, true);
  Aim(s, server.Port());
  s.SetDeadline(1000);
  QElapsedTimer clock;
  clock.start();
  s.Connect();
  for (int i = 0; i < kLines && r.errors.empty(); ++i) {
    s.Write("x\r\n");
    testing_support::RunEventsFor(100);
  }
  ASSERT_TRUE(WaitUntil([&] { return !r.errors.empty(); }));
  EXPECT_EQ(r.errors, std::vector<int32_t>{TCPSocket::kErrorTimedOut});
  EXPECT_GE(clock.elapsed(), 1000 - 20);
  const size_t answers = r.taken.size() / 3;
  EXPECT_GE(answers, 2u) << "the connection made progress";
  EXPECT_LT(answers, static_cast<size_t>(kLines)) << "it ended while the server still answered";
  EXPECT_FALSE(s.IsConnected());
  testing_support::RunEventsFor(50);
  EXPECT_EQ(r.errors.size(), 1u);
}

TEST(TCPSocket, HandlersMayCloseReconnectOrDestroyTheSocket) {
  ScriptedLineServer server("hello\r\n", {}, true);
  // Closing inside DataAvailable: no error follows, although the peer closes too.
  {
    TCPSocket s;
    std::vector<int32_t> errors;
    int data = 0;
    s.InstallEventHandler<void()>("DataAvailable", [&] {
      ++data;
      s.Close();
    });
    s.InstallEventHandler<void(int32_t)>("Error", [&](int32_t code) { errors.push_back(code); });
    Aim(s, server.Port());
    s.Connect();
    ASSERT_TRUE(WaitUntil([&] { return data > 0; }));
    testing_support::RunEventsFor(100);
    EXPECT_TRUE(errors.empty());
  }
  // Destroying it inside Error.
  {
    auto s = std::make_unique<TCPSocket>();
    bool failed = false;
    s->InstallEventHandler<void(int32_t)>("Error", [&](int32_t) {
      failed = true;
      s.reset();
    });
    Aim(*s, server.Port());
    s->Connect();
    ASSERT_TRUE(WaitUntil([&] { return failed; }));
    EXPECT_TRUE(s == nullptr);
  }
  // Connecting again abandons the first connection: it raises nothing more.
  {
    TCPSocket s;
    Recorder r(s, true);
    Aim(s, server.Port());
    s.Connect();
    s.Connect();
    ASSERT_TRUE(WaitUntil([&] { return !r.errors.empty(); }));
    EXPECT_EQ(r.connected, 1);
    EXPECT_EQ(r.taken, "hello\r\n");
  }
}

}  // namespace

namespace {

// A handler that has worked a while takes the bytes that came meanwhile at once, without an
// event; the close that came after them is still reported from the event loop, once, after the
// handler. Bytes past the limit are not taken: the connection fails from the event loop.
TEST(TCPSocket, TakeArrivedTakesWhatCameMeanwhileAndLeavesTheEndToTheEventLoop) {
  for (const int64_t limit : {int64_t{0}, int64_t{8}}) {
    SCOPED_TRACE(limit);
    HandListener listener;
    ASSERT_GT(listener.Port(), 0);
    TCPSocket s;
    Aim(s, listener.Port());
    s.SetMaxReceiveBytes(limit);
    int connected = 0;
    int dataEvents = 0;
    std::vector<int32_t> errors;
    std::string taken;
    int server = -1;
    std::vector<bool> tookMore;
    s.InstallEventHandler<void()>("Connected", [&] { ++connected; });
    s.InstallEventHandler<void(int32_t)>("Error", [&](int32_t code) { errors.push_back(code); });
    s.InstallEventHandler<void()>("DataAvailable", [&] {
      ++dataEvents;
      taken += s.ReadAll();
      tookMore.push_back(s.TakeArrived());  // nothing new yet
      // The server answers while the handler works; on loopback the bytes are there at once.
      ASSERT_EQ(::write(server, "more\r\n", 6), 6);
      ::shutdown(server, SHUT_WR);
      pollfd p{ClientSocketTo(listener.Port()), POLLIN, 0};
      ASSERT_EQ(::poll(&p, 1, 10000), 1);
      tookMore.push_back(s.TakeArrived());
      taken += s.ReadAll();
    });
    s.Connect();
    ASSERT_TRUE(WaitUntil([&] { return connected == 1; }));
    server = listener.Accept();
    ASSERT_GE(server, 0);
    ASSERT_EQ(::write(server, "hi\r\n", 4), 4);
    ASSERT_TRUE(WaitUntil([&] { return !errors.empty(); }, 10000));
    ::close(server);
    EXPECT_EQ(dataEvents, 1);
    if (limit == 0) {
      EXPECT_EQ(tookMore, (std::vector<bool>{false, true}));
      EXPECT_EQ(taken, "hi\r\nmore\r\n");
      EXPECT_EQ(errors, std::vector<int32_t>{TCPSocket::kErrorLostConnection});
    } else {
      EXPECT_EQ(tookMore, (std::vector<bool>{false, false}));
      EXPECT_EQ(taken, "hi\r\n");
      EXPECT_EQ(errors, std::vector<int32_t>{TCPSocket::kErrorReplyTooLarge});
    }
    EXPECT_FALSE(s.IsConnected());
    testing_support::RunEventsFor(50);
    EXPECT_EQ(errors.size(), 1u);  // nothing follows the error
  }
}

}  // namespace
