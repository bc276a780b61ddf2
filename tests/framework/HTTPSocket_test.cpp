// The HTTP client against servers on loopback: the bytes it sends, how it splits replies, and
// that every request ends in exactly one event (or none once it is closed or replaced).
#include "framework/HTTPSocket.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <string>
#include <vector>

#include "support/EventLoopWait.h"
#include "support/LoopbackPort.h"
#include "support/ScriptedTcpServer.h"

namespace {

using fw::HTTPSocket;
using testing_support::ScriptedTcpServer;
using testing_support::WaitUntil;

// Records every event a socket raises.
struct Recorder {
  struct Page {
    std::string url;
    int32_t status;
    fw::HTTPHeaders headers;
    std::string content;
  };
  std::vector<Page> pages;
  std::vector<int32_t> errors;

  explicit Recorder(HTTPSocket& s) {
    s.InstallEventHandler<void(const fw::String&, int32_t, const fw::HTTPHeaders&, const fw::String&)>(
        "PageReceived",
        [this](const fw::String& u, int32_t st, const fw::HTTPHeaders& h, const fw::String& c) {
          pages.push_back({u, st, h, c});
        });
    s.InstallEventHandler<void(int32_t)>("Error", [this](int32_t code) { errors.push_back(code); });
  }
  size_t Events() const { return pages.size() + errors.size(); }
};

// RequestFor is checked on its own, with no connection made. For valid URLs the test compares the
// host, the port and the exact request bytes. For invalid URLs it compares only the error code.
TEST(HTTPSocket, RequestForUrls) {
  // Every request carries these headers between the request line and Host, so each expected byte
  // string is built around this shared tail.
  const std::string tail = "Accept: */*\r\nAccept-Language: en\r\n";
  struct Case {
    std::string url;
    bool valid;
    int32_t error;
    std::string host;
    int32_t port;
    std::string bytes;
  };
  // A URL with no port gets port 80, and its Host header has no port. A port written in the URL is
  // copied into Host. An IPv6 host is returned without brackets, but Host keeps them. An empty
  // path becomes "/". Port 0, 65536, an empty port and non-digit ports give kErrorInvalidPort. A
  // missing host, an empty URL, a space in the path and a CR LF inside the path give
  // kErrorAddress.
  const std::vector<Case> cases = {
      {"http://updates.example.org/downloads/p/p.plist", true, 0, "updates.example.org", 80,
       "GET /downloads/p/p.plist HTTP/1.0\r\n" + tail + "Host: updates.example.org\r\n\r\n"},
      {"http://example.org", true, 0, "example.org", 80,
       "GET / HTTP/1.0\r\n" + tail + "Host: example.org\r\n\r\n"},
      {"http://127.0.0.1:8080/a?b=c", true, 0, "127.0.0.1", 8080,
       "GET /a?b=c HTTP/1.0\r\n" + tail + "Host: 127.0.0.1:8080\r\n\r\n"},
      {"http://[::1]:81/x", true, 0, "::1", 81, "GET /x HTTP/1.0\r\n" + tail + "Host: [::1]:81\r\n\r\n"},
      {"http://h:0/", false, HTTPSocket::kErrorInvalidPort, "", 0, ""},
      {"http://h:65536/", false, HTTPSocket::kErrorInvalidPort, "", 0, ""},
      {"http://h:/x", false, HTTPSocket::kErrorInvalidPort, "", 0, ""},
      {"http://h:8o/x", false, HTTPSocket::kErrorInvalidPort, "", 0, ""},
      {"http:///x", false, HTTPSocket::kErrorAddress, "", 0, ""},
      {"", false, HTTPSocket::kErrorAddress, "", 0, ""},
      {"http://h/a b", false, HTTPSocket::kErrorAddress, "", 0, ""},
      {"http://h/x\r\nX-Evil: 1", false, HTTPSocket::kErrorAddress, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    HTTPSocket::Request r = HTTPSocket::RequestFor(c.url);
    EXPECT_EQ(r.valid, c.valid);
    if (c.valid) {
      EXPECT_EQ(r.host, c.host);
      EXPECT_EQ(r.port, c.port);
      EXPECT_EQ(r.bytes, c.bytes);
    } else {
      EXPECT_EQ(r.error, c.error);
    }
  }
}

// The server replies and then closes. The test compares, byte for byte, what the server received
// against what RequestFor would build.
TEST(HTTPSocket, SendsExactlyTheRequestBytes) {
  // The second argument is true here and in every case that expects the server to end the
  // exchange. It is false in every case marked serverKeepsOpen.
  ScriptedTcpServer server("HTTP/1.0 200 OK\r\n\r\n", true);
  ASSERT_TRUE(server.Listening());
  HTTPSocket s;
  Recorder rec(s);
  s.Get(server.Url("/downloads/pippadoon/pippadoon.plist"));
  // Any event means the exchange is over, so by then the server holds the whole request.
  ASSERT_TRUE(WaitUntil([&] { return rec.Events() > 0; }));
  // The Host header carries the port, because server.Url names it explicitly.
  EXPECT_EQ(
      server.Received(),
      "GET /downloads/pippadoon/pippadoon.plist HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: "
      "127.0.0.1:" +
          std::to_string(server.Port()) + "\r\n\r\n");
}

// Each reply is served by a fresh server. Exactly one PageReceived event must follow, and the
// socket must end up closed.
TEST(HTTPSocket, SplitsRepliesIntoStatusHeadersAndBody) {
  struct Case {
    std::string name;
    std::string reply;
    int32_t status;
    fw::HTTPHeaders headers;
    std::string body;
  };
  // At 200000 bytes, this body is meant to arrive over several reads, so the test checks that the
  // socket accumulates the reads into one body.
  const std::string big(200000, 'x');
  // Header values lose their surrounding spaces, so "  spaced " becomes "spaced". The body is
  // everything after the first blank line, kept verbatim with its CR LF. HTTP/1.1 and bare LF line
  // ends are accepted. A reply without a status line yields status 0, with the whole reply as the
  // body. An empty reply still produces a page.
  const std::vector<Case> cases = {
      {"ok",
       "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nX-Two:  spaced \r\n\r\n<?xml?>\r\nrest",
       200,
       {{"Content-Type", "text/xml"}, {"X-Two", "spaced"}},
       "<?xml?>\r\nrest"},
      {"not found", "HTTP/1.1 404 Not Found\r\n\r\n", 404, {}, ""},
      {"lines ended by LF alone",
       "HTTP/1.0 301 Moved\nLocation: /x\n\nbody",
       301,
       {{"Location", "/x"}},
       "body"},
      {"no status line", "just text", 0, {}, "just text"},
      {"nothing at all", "", 0, {}, ""},
      {"long body in many reads", "HTTP/1.0 200 OK\r\n\r\n" + big, 200, {}, big},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedTcpServer server(c.reply, true);
    HTTPSocket s;
    Recorder rec(s);
    s.Get(server.Url("/f"));
    ASSERT_TRUE(WaitUntil([&] { return rec.Events() > 0; }));
    // Running the loop a further 20 ms lets a stray second event reach the recorder before the
    // size checks.
    testing_support::RunEventsFor(20);
    ASSERT_EQ(rec.pages.size(), 1u);
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_EQ(rec.pages[0].url, server.Url("/f"));
    EXPECT_EQ(rec.pages[0].status, c.status);
    EXPECT_EQ(rec.pages[0].headers, c.headers);
    EXPECT_EQ(rec.pages[0].content, c.body);
    EXPECT_FALSE(s.IsOpen());
  }
}

// Each way of failing must end in exactly one Error event with the expected code and no page, and
// the socket must be closed afterwards.
TEST(HTTPSocket, FailuresEndInOneErrorAndCloseTheConnection) {
  struct Case {
    std::string name;
    std::unique_ptr<ScriptedTcpServer> server;  // null: nothing listens on the port
    int32_t timeoutMs;
    int64_t maxBytes;
    int32_t code;
    bool serverKeepsOpen;
  };
  std::vector<Case> cases;
  // FreeLoopbackPort supplies a port with nothing listening on it. The refusal is reported as
  // kErrorLostConnection.
  cases.push_back({"refused", nullptr, 0, 0, HTTPSocket::kErrorLostConnection, false});
  cases.push_back({"never answers", std::make_unique<ScriptedTcpServer>("", false), 300, 0,
                   HTTPSocket::kErrorTimedOut, true});
  cases.push_back({"answers, never closes",
                   std::make_unique<ScriptedTcpServer>("HTTP/1.0 200 OK\r\n\r\n<?xml", false), 300, 0,
                   HTTPSocket::kErrorTimedOut, true});
  // The 70000 body bytes plus the status line exceed the 65536-byte limit. In the variant where
  // the server never closes, no time-out is set, yet the error still comes, so the limit is
  // applied while reading rather than at the end of the stream.
  cases.push_back(
      {"too large",
       std::make_unique<ScriptedTcpServer>("HTTP/1.0 200 OK\r\n\r\n" + std::string(70000, 'x'), true), 0,
       65536, HTTPSocket::kErrorReplyTooLarge, false});
  cases.push_back(
      {"too large, never closes",
       std::make_unique<ScriptedTcpServer>("HTTP/1.0 200 OK\r\n\r\n" + std::string(70000, 'x'), false), 0,
       65536, HTTPSocket::kErrorReplyTooLarge, true});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string url = c.server
                          ? c.server->Url("/f")
                          : "http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + "/f";
    HTTPSocket s;
    s.SetTimeout(c.timeoutMs);
    s.SetMaxReplyBytes(c.maxBytes);
    Recorder rec(s);
    QElapsedTimer clock;
    clock.start();
    s.Get(url);
    // The event must come from the event loop, even for a failure known right away.
    EXPECT_EQ(rec.Events(), 0u) << "nothing is raised inside Get";
    ASSERT_TRUE(WaitUntil([&] { return rec.Events() > 0; }));
    if (c.timeoutMs > 0) {
      // Timers get 20 ms of slack, so a 300 ms time-out must take at least 280 ms.
      EXPECT_GE(clock.elapsed(), c.timeoutMs - 20);
    }
    EXPECT_FALSE(s.IsOpen());
    // When the server keeps its end open, only the client can close the connection. ClientClosed
    // shows that the socket did so itself.
    if (c.server && c.serverKeepsOpen) {
      EXPECT_TRUE(WaitUntil([&] { return c.server->ClientClosed(); })) << "the client closed its end";
    }
    // This catches a second event arriving after the first, such as a time-out following an error.
    testing_support::RunEventsFor(100);
    EXPECT_TRUE(rec.pages.empty());
    EXPECT_EQ(rec.errors, std::vector<int32_t>{c.code});
  }
}

// Bad URLs fail without any network use, but like every other failure they report from the event
// loop, never inside Get.
TEST(HTTPSocket, RefusedUrlsReportFromTheEventLoop) {
  struct Case {
    std::string url;
    int32_t code;
  };
  const std::vector<Case> cases = {
      {"http://h:99999/x", HTTPSocket::kErrorInvalidPort},
      {"http://:0/x", HTTPSocket::kErrorInvalidPort},
      {"http:///x", HTTPSocket::kErrorAddress},
      {"http://h/a b", HTTPSocket::kErrorAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    HTTPSocket s;
    Recorder rec(s);
    s.Get(c.url);
    EXPECT_EQ(rec.Events(), 0u);
    ASSERT_TRUE(WaitUntil([&] { return rec.Events() > 0; }));
    testing_support::RunEventsFor(20);
    EXPECT_TRUE(rec.pages.empty());
    EXPECT_EQ(rec.errors, std::vector<int32_t>{c.code});
  }
}

TEST(HTTPSocket, ASecondGetOrACloseSilencesTheOpenRequest) {
  ScriptedTcpServer silent("", false);
  ScriptedTcpServer answering("HTTP/1.0 200 OK\r\n\r\nsecond", true);
  HTTPSocket s;
  s.SetTimeout(300);
  Recorder rec(s);

  s.Get(silent.Url("/first"));
  // The test waits until the first connection is accepted, so the second Get replaces a live
  // request rather than one still connecting.
  ASSERT_TRUE(WaitUntil([&] { return silent.Connections() == 1; }));
  s.Get(answering.Url("/second"));
  ASSERT_TRUE(WaitUntil([&] { return rec.Events() > 0; }));
  EXPECT_TRUE(WaitUntil([&] { return silent.ClientClosed(); })) << "the first connection was closed";
  // The silent request's 300 ms time-out must not raise an Error after it has been replaced.
  testing_support::RunEventsFor(500);  // past the first request's time-out
  ASSERT_EQ(rec.pages.size(), 1u);
  EXPECT_EQ(rec.pages[0].content, "second");
  EXPECT_TRUE(rec.errors.empty());

  ScriptedTcpServer late("HTTP/1.0 200 OK\r\n\r\nlate", true);
  // Close comes right after Get, so the late reply must never be reported. The count stays at the
  // single "second" page.
  s.Get(late.Url("/closed"));
  s.Close();
  s.Close();  // harmless when nothing is open
  testing_support::RunEventsFor(500);
  EXPECT_EQ(rec.Events(), 1u);
}

// A handler may call Get again or destroy the socket while it is still inside the socket's own
// event.
TEST(HTTPSocket, HandlersMayStartAnotherRequestOrDestroyTheSocket) {
  ScriptedTcpServer server("HTTP/1.0 200 OK\r\n\r\nbody", true);
  auto s = std::make_unique<HTTPSocket>();
  int pages = 0;
  s->InstallEventHandler<void(const fw::String&, int32_t, const fw::HTTPHeaders&, const fw::String&)>(
      "PageReceived", [&](const fw::String&, int32_t, const fw::HTTPHeaders&, const fw::String&) {
        // The first page starts a second request from inside the handler. The second page deletes
        // the socket that is raising the event.
        if (++pages == 1) {
          s->Get(server.Url("/again"));
        } else {
          s.reset();
        }
      });
  s->Get(server.Url("/once"));
  // s becomes null only after the second page has been handled, so this waits for both requests.
  ASSERT_TRUE(WaitUntil([&] { return s == nullptr; }));
  EXPECT_EQ(pages, 2);
  // There is one server connection per Get.
  EXPECT_EQ(server.Connections(), 2);

  auto t = std::make_unique<HTTPSocket>();
  // The Error handler frees the socket while it is still delivering that error.
  t->InstallEventHandler<void(int32_t)>("Error", [&](int32_t) { t.reset(); });
  t->Get("http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + "/");
  ASSERT_TRUE(WaitUntil([&] { return t == nullptr; }));
  // The loop keeps running after the socket is freed, so anything still scheduled for the freed
  // socket runs inside this test.
  testing_support::RunEventsFor(50);
}

}  // namespace
