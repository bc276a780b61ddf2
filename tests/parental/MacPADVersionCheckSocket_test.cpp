// The version check client: version comparison, the outcome of each reply, and whole checks
// against real servers on loopback. Reading the file itself: VersionFileReader_test.
#include "parental/MacPADVersionCheckSocket.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/EventLoopWait.h"
#include "support/LoopbackPort.h"
#include "support/PythonHttpServer.h"
#include "support/ScratchDir.h"
#include "support/ScriptedTcpServer.h"
#include "support/TestHome.h"
#include "support/TricklingServer.h"

namespace {

using pd::MacPADVersionCheckSocket;
using testing_support::WaitUntil;

// Tests the version-check client in three ways. The static helpers compareVersion, splitVersion
// and getCharType run on tables of cases. The reply handler Event_PageReceived is fed version
// files directly. Whole checks run through CheckVersion against loopback servers that answer,
// refuse, stay silent, trickle or send too much. Each outcome is read from the Finished event,
// which Outcomes records along with the error message at that moment, and from the accessors for
// version, notes and addresses. kUpdatePath is the path each server is asked for and, for the HTTP
// server, where the fixture file is written under its root.
const std::string kUpdatePath = "/downloads/pippadoon/pippadoon.plist";

// Reads a fixture from the source tree as bytes. A file that cannot be opened yields an empty
// string rather than failing here.
std::string Fixture(const std::string& name) {
  std::ifstream in(testing_support::SourceDir() + "/tests/parental/fixtures/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The Finished codes a client raised, with its message at each.
struct Outcomes {
  std::vector<int32_t> codes;
  std::vector<std::string> messages;
  // The handler captures this and s by reference, so an Outcomes must stay where it was built and
  // must not outlive its client. Only Finished events raised after construction are recorded,
  // which lets tests leave out the code 1 that an earlier CheckVersion with an empty URL raises
  // inside the call.
  explicit Outcomes(MacPADVersionCheckSocket& s) {
    s.InstallEventHandler<void(int32_t)>("Finished", [this, &s](int32_t code) {
      codes.push_back(code);
      messages.push_back(s.ErrorMessage());
    });
  }
};

TEST(MacPADVersionCheckSocket, CompareVersion) {
  struct Case {
    std::string newVersion, current;
    bool newer;
  };
  const std::vector<Case> cases = {
      // The worked examples of the comparison rules.
      {"2.2", "2.1", true},
      {"2.1", "2.1", false},
      {"2.10", "2.9", true},
      {"2.2", "2.10", false},
      {"2.1.1", "2.1", true},
      {"2.1", "2.1.1", false},
      {"2.1b1", "2.1", false},
      {"2.1", "2.1b1", true},
      {"2.1b2", "2.1b1", true},
      {"2.1b1", "2.1a5", true},
      {"2.1.0", "2.1b", true},
      {"2.1b", "2.1.0", false},
      {"2.1b10", "2.1b", true},
      {"1.0", "1.00", true},
      {"2..1", "2.1", false},
      {"", "2.1", false},
      // Digit runs beyond 32 bits compare by their whole value.
      {"2.4294967296", "2.4294967295", true},
      {"2.4294967295", "2.4294967296", false},
      {"2.99999999999999999999999", "2.1", true},
      {"2.1", "2.99999999999999999999999", false},
      {"2.100000000000000000000", "2.99999999999999999999", true},
      {"3", "18446744073709551616", false},
      // "00" is text, "0" and "01" are numbers.
      {"1.00", "1.0", false},
      {"2.01", "2.1", false},
      {"2.1", "2.01", false},
      {"2.00", "2.00", false},
      {"2.00", "2.0a", false},
      // Empty versions.
      {"", "", false},
      {"2.1", "", true},
      {"a", "", true},
      {"", "a", false},
  };
  // The table expects that a longer digit run wins as a number (2.10 over 2.9). A trailing period
  // part makes a version newer (2.1.1 over 2.1), while a trailing letter part makes it older
  // (2.1b1 under 2.1). An empty new version is newer than none of the versions listed.
  for (const auto& c : cases) {
    EXPECT_EQ(MacPADVersionCheckSocket::compareVersion(c.newVersion, c.current), c.newer)
        << "\"" << c.newVersion << "\" against \"" << c.current << "\"";
  }
}

TEST(MacPADVersionCheckSocket, SplitVersionAndCharacterClasses) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> splits = {
      {"2.1b10", {"2", ".", "1", "b", "10"}},
      {"2..1", {"2", ".", ".", "1"}},
      {"", {""}},
      {"beta", {"beta"}},
      {"1.0 rc-2", {"1", ".", "0", " rc-", "2"}},
      {"2.1ä3", {"2", ".", "1", "ä", "3"}},
  };
  for (const auto& [version, parts] : splits) {
    // got starts non-empty, so the expectation also shows that splitVersion replaces what the
    // vector held instead of appending to it.
    std::vector<std::string> got{"left over"};
    MacPADVersionCheckSocket::splitVersion(version, got);
    EXPECT_EQ(got, parts) << version;
  }
  // The table shows three classes: 3 for a period; 1 for a digit run that is a single 0 or not all
  // zeros, however long; 2 for everything else, including runs of two or more zeros, the empty
  // string, punctuation and non-ASCII letters.
  const std::vector<std::pair<std::string, int>> types = {
      {".", 3},   {"0", 1}, {"7", 1}, {"10", 1}, {"007", 1}, {"00", 2},
      {"000", 2}, {"b", 2}, {"", 2},  {"-", 2},  {"ä", 2},   {"99999999999999999999999999", 1},
  };
  for (const auto& [text, type] : types) EXPECT_EQ(MacPADVersionCheckSocket::getCharType(text), type) << text;
}

// The reply handling on version files, fed straight to the handler.
TEST(MacPADVersionCheckSocket, ReadsTheVersionFile) {
  struct Case {
    std::string name;
    int32_t status;
    std::string content;
    int32_t code;
    std::string message;
    std::string newVersion;
    std::string releaseNotes;
  };
  const std::string bom = "\xEF\xBB\xBF";
  // Capitals are lowered and entities decoded in the kept version (2.2B1 is read as 2.2b1). In the
  // megabyte cases the expected text is the prefix followed by kMaxVersionLength minus the
  // prefix's length in characters, so NewVersion holds exactly kMaxVersionLength characters; for
  // example, the 4 of "2.2." plus kMaxVersionLength - 4 ones.
  const std::vector<Case> cases = {
      {"newer", 200, Fixture("newer.plist"), 5, "New version found", "2.2",
       "Faster painting & a new \"Fun Stuff\" page. Tags like <b> stay text."},
      {"equal", 200, Fixture("equal.plist"), 0, "No new version", "2.1", "Nothing new."},
      {"html page", 200, Fixture("not-xml.html"), 3, "File was not valid XML", "", ""},
      {"html page with 404", 404, Fixture("not-xml.html"), 3, "404 error returned from server", "", ""},
      {"valid file with 404", 404, Fixture("newer.plist"), 3, "404 error returned from server", "", ""},
      {"server error status", 500, Fixture("equal.plist"), 0, "No new version", "2.1", "Nothing new."},
      {"missing key", 200, Fixture("missing-key.plist"), 4, "productVersion tag was not found", "", ""},
      {"missing value", 200, Fixture("missing-value.plist"), 4,
       "string key after productVersion tag was not found", "", ""},
      {"missing closing tag", 200, Fixture("missing-closing-tag.plist"), 4,
       "The closing tag for the version string was not found", "", ""},
      {"no download array", 200, Fixture("no-download-array.plist"), 5, "New version found", "3.0", ""},
      {"text before the declaration", 200, bom + " \r\n" + Fixture("equal.plist"), 0, "No new version", "2.1",
       "Nothing new."},
      {"key named before the declaration only", 200,
       "<key>productVersion</key><string>9</string><?xml?><dict></dict>", 4,
       "productVersion tag was not found", "", ""},
      {"value not a string element", 200,
       "<?xml?><key>productVersion</key><real>2</real><key>productReleaseNotes</key><string>Notes</string>",
       0, "No new version", "notes", "Notes"},
      {"empty version", 200, "<?xml?><key>productVersion</key><string></string>", 0, "No new version", "",
       ""},
      {"capitals", 200, "<?xml?><key>productVersion</key><string>2.2B1</string>", 5, "New version found",
       "2.2b1", ""},
      {"entities in the version", 200, "<?xml?><key>productVersion</key><string>2.2 &amp; more</string>", 5,
       "New version found", "2.2 & more", ""},
      {"empty reply", 0, "", 3, "File was not valid XML", "", ""},
      // A version text of nearly a megabyte is cut to its first 64 characters before it is
      // kept and compared.
      {"version of a megabyte, newer in its first characters", 200,
       "<?xml?><key>productVersion</key><string>2.2." + std::string(1000000, '1') + "</string>", 5,
       "New version found", "2.2." + std::string(MacPADVersionCheckSocket::kMaxVersionLength - 4, '1'), ""},
      {"version of a megabyte of periods", 200,
       "<?xml?><key>productVersion</key><string>2.1" + std::string(1000000, '.') + "</string>", 5,
       "New version found", "2.1" + std::string(MacPADVersionCheckSocket::kMaxVersionLength - 3, '.'), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MacPADVersionCheckSocket s;
    // An empty URL makes CheckVersion finish inside the call without a request, setting only the
    // running version 2.1. Outcomes is built afterwards, so that finish is not among the codes
    // checked.
    s.CheckVersion("", "2.1");  // the running version, with no request
    Outcomes out(s);
    // The status decides before the content: 404 gives code 3 even for a valid file, while 500 and
    // 0 are read like any other reply, so the empty body under status 0 fails only as invalid XML.
    s.Event_PageReceived("", c.status, {}, c.content);
    EXPECT_EQ(out.codes, std::vector<int32_t>{c.code});
    EXPECT_EQ(s.ErrorMessage(), c.message);
    EXPECT_EQ(s.NewVersion(), c.newVersion);
    EXPECT_EQ(s.ReleaseNotes(), c.releaseNotes);
  }
}

TEST(MacPADVersionCheckSocket, ProductPageAndDownloadAddresses) {
  struct Case {
    std::string name;
    std::string content;
    std::string page;
    std::vector<std::string> downloads;
  };
  // A plain string under productDownloadURL gives no download. The first array after it is read
  // even when it sits under another key. An array never closed gives none, and an unclosed string
  // inside an array drops only its own entry.
  const std::vector<Case> cases = {
      {"three addresses",
       Fixture("newer.plist"),
       "http://www.example.org/pippadoon/?a=1&b=2",
       {"http://downloads.example.org/pippadoon-2.2.dmg", "http://mirror.example.org/pippadoon-2.2.dmg",
        "ftp://ftp.example.org/pippadoon-2.2.dmg"}},
      {"a plain string, no array", Fixture("no-download-array.plist"), "", {}},
      {"a plain string, an array later",
       "<?xml?><key>productVersion</key><string>3</string>"
       "<key>productDownloadURL</key><string>http://a/</string>"
       "<key>other</key><array><string>http://b/</string></array>",
       "",
       {"http://b/"}},
      {"array never closed",
       "<?xml?><key>productVersion</key><string>3</string>"
       "<key>productDownloadURL</key><array><string>http://a/</string>",
       "",
       {}},
      {"string never closed in the array",
       "<?xml?><key>productVersion</key><string>3</string>"
       "<key>productDownloadURL</key><array><string>http://a/</string>"
       "<string>http://b/</array>",
       "",
       {"http://a/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No CheckVersion runs first, so the reply is read without a running version; the addresses
    // are read all the same.
    MacPADVersionCheckSocket s;
    s.Event_PageReceived("", 200, {}, c.content);
    EXPECT_EQ(s.ProductPageURL(), c.page);
    ASSERT_EQ(s.DownloadURLCount(), static_cast<int32_t>(c.downloads.size()));
    for (size_t i = 0; i < c.downloads.size(); ++i)
      EXPECT_EQ(s.DownloadURL(static_cast<int32_t>(i)), c.downloads[i]);
    // Indexes just outside 0 to count minus 1, on either side, give an empty string.
    EXPECT_EQ(s.DownloadURL(-1), "");
    EXPECT_EQ(s.DownloadURL(s.DownloadURLCount()), "");
  }
}

TEST(MacPADVersionCheckSocket, AFailedCheckKeepsTheAddressesOfTheLastVersionFound) {
  MacPADVersionCheckSocket s;
  s.CheckVersion("", "2.1");
  Outcomes out(s);
  s.Event_PageReceived("", 200, {}, Fixture("newer.plist"));
  s.Event_PageReceived("", 200, {}, Fixture("missing-key.plist"));
  EXPECT_EQ(s.NewVersion(), "2.2") << "a reply sets what it reads; CheckVersion empties it";
  // CheckVersion empties the version and notes. It keeps the three download addresses and the
  // product page of the newer file until a reply with a version replaces them.
  s.CheckVersion("", "2.1");
  EXPECT_EQ(s.NewVersion(), "");
  EXPECT_EQ(s.ReleaseNotes(), "");
  EXPECT_EQ(s.DownloadURLCount(), 3);
  EXPECT_EQ(s.ProductPageURL(), "http://www.example.org/pippadoon/?a=1&b=2");
  s.Event_PageReceived("", 200, {}, Fixture("equal.plist"));
  EXPECT_EQ(s.DownloadURL(0), "http://downloads.example.org/pippadoon-2.1.dmg");
  EXPECT_EQ(s.ProductPageURL(), "") << "a reply with a version replaces the product page";
  // Only the second CheckVersion's code 1 is recorded, giving 5 for the newer file, 4 for the
  // missing key, 1 for the empty URL and 0 for the equal file.
  EXPECT_EQ(out.codes, (std::vector<int32_t>{5, 4, 1, 0}));
}

TEST(MacPADVersionCheckSocket, EmptyArgumentsFinishInsideTheCall) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"", "2.1", "URL was not given"},
      {"", "", "URL was not given"},
      {"http://127.0.0.1:1/", "", "Current version was not given"},
  };
  for (const auto& [url, version, message] : cases) {
    MacPADVersionCheckSocket s;
    Outcomes out(s);
    // The URL is checked before the version, so two empty arguments report only the URL. The port
    // 1 address is never contacted.
    s.CheckVersion(url, version);
    EXPECT_EQ(out.codes, std::vector<int32_t>{1});
    EXPECT_EQ(out.messages, std::vector<std::string>{message});
    EXPECT_FALSE(s.IsOpen()) << "no request is made";
  }
}

TEST(MacPADVersionCheckSocket, EverySocketErrorFinishesTheCheck) {
  // Each code ends the check with Finished(2) and a message that carries the code. The later cases
  // tie 102, 110 and 111 to a refused port, a time-out and a reply over 1 MiB.
  for (int32_t code : {102, 103, 107, 110, 111}) {
    MacPADVersionCheckSocket s;
    Outcomes out(s);
    s.Event_Error(code);
    EXPECT_EQ(out.codes, std::vector<int32_t>{2});
    EXPECT_EQ(s.ErrorMessage(), "Socket error " + std::to_string(code));
  }
}

// Whole checks against Python's HTTP server serving a folder with (or without) the file.
TEST(MacPADVersionCheckSocket, ChecksAgainstARealHttpServer) {
  struct Case {
    std::string fixture;  // empty: the file is not there
    int32_t code;
    std::string newVersion;
    std::string firstDownload;
  };
  const std::vector<Case> cases = {
      {"newer.plist", 5, "2.2", "http://downloads.example.org/pippadoon-2.2.dmg"},
      {"equal.plist", 0, "2.1", "http://downloads.example.org/pippadoon-2.1.dmg"},
      {"", 3, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    testing_support::ScratchDir root;
    std::filesystem::create_directories(root.Path() / "downloads/pippadoon");
    if (!c.fixture.empty()) {
      // The leading period makes the path relative, so operator/ places it under the root instead
      // of replacing the root with an absolute path.
      std::ofstream(root / ("." + kUpdatePath), std::ios::binary) << Fixture(c.fixture);
    }
    testing_support::PythonHttpServer server;
    ASSERT_TRUE(server.Start(root.Path().string()));
    MacPADVersionCheckSocket s;
    Outcomes out(s);
    s.CheckVersion(server.Url(kUpdatePath), "2.1");
    // Waits up to 10 s for the first Finished, then runs 50 ms more of events so that a second
    // Finished would appear in the codes.
    ASSERT_TRUE(WaitUntil([&] { return !out.codes.empty(); }, 10000));
    testing_support::RunEventsFor(50);
    EXPECT_EQ(out.codes, std::vector<int32_t>{c.code});
    EXPECT_EQ(s.NewVersion(), c.newVersion);
    EXPECT_EQ(s.DownloadURL(0), c.firstDownload);
    // A missing file makes the server answer 404, which the client reports as code 3.
    if (c.fixture.empty()) {
      EXPECT_EQ(s.ErrorMessage(), "404 error returned from server");
    }
  }
}

TEST(MacPADVersionCheckSocket, SendsTheRequestForTheVersionFile) {
  testing_support::ScriptedTcpServer server("HTTP/1.0 200 OK\r\n\r\n" + Fixture("newer.plist"), true);
  MacPADVersionCheckSocket s;
  Outcomes out(s);
  s.CheckVersion(server.Url(kUpdatePath), "2.1");
  ASSERT_TRUE(WaitUntil([&] { return !out.codes.empty(); }));
  // The request must match byte for byte: path only, CRLF line ends, a blank line after the
  // headers, and a Host header carrying the server's port.
  EXPECT_EQ(server.Received(),
            "GET /downloads/pippadoon/pippadoon.plist HTTP/1.0\r\n"
            "Accept: */*\r\n"
            "Accept-Language: en\r\n"
            "Host: 127.0.0.1:" +
                std::to_string(server.Port()) + "\r\n\r\n");
  EXPECT_EQ(out.codes, std::vector<int32_t>{5});
}

// Checks that cannot reach a usable reply end in one Finished(2), never in silence.
TEST(MacPADVersionCheckSocket, ChecksWithoutAUsableConnectionFinishWithCode2) {
  struct Case {
    std::string name;
    std::unique_ptr<testing_support::ScriptedTcpServer> server;  // null: a refused port
    std::string message;
  };
  std::vector<Case> cases;
  // A free loopback port with no listener refuses the connection.
  cases.push_back({"refused", nullptr, "Socket error 102"});
  cases.push_back(
      {"never answers", std::make_unique<testing_support::ScriptedTcpServer>("", false), "Socket error 110"});
  cases.push_back({"never closes",
                   std::make_unique<testing_support::ScriptedTcpServer>(
                       "HTTP/1.0 200 OK\r\n\r\n" + Fixture("newer.plist"), false),
                   "Socket error 110"});
  cases.push_back(
      {"larger than 1 MiB",
       std::make_unique<testing_support::ScriptedTcpServer>(
           "HTTP/1.0 200 OK\r\n\r\n" + Fixture("newer.plist") + std::string(1024 * 1024, ' '), true),
       "Socket error 111"});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string url =
        c.server ? c.server->Url(kUpdatePath)
                 : "http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + kUpdatePath;
    MacPADVersionCheckSocket s;
    EXPECT_EQ(s.Timeout(), 15000);
    // The real 15 s, shortened only where the time-out is what ends the check: the others
    // end by themselves, and a short time-out could end them first on a busy machine.
    const bool endsByTimeout = c.message == "Socket error 110";
    if (endsByTimeout) s.SetTimeout(300);
    Outcomes out(s);
    s.CheckVersion(url, "2.1");
    // The 20 s wait is longer than the unshortened 15 s time-out of the cases that end by
    // themselves. The 400 ms of events that follow pass the shortened 300 ms, so a second Finished
    // raised by a time-out would be caught.
    ASSERT_TRUE(WaitUntil([&] { return !out.codes.empty(); }, 20000));
    testing_support::RunEventsFor(400);
    EXPECT_EQ(out.codes, std::vector<int32_t>{2});
    EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(s.NewVersion(), "");
  }
}

// The check's time-out counts from the request: a server that sends a byte now and then does
// not put it off.
TEST(MacPADVersionCheckSocket, ACheckFedAByteAtATimeEndsAtItsTimeout) {
  // The server sends the header and declaration, then keeps sending single spaces, so bytes are
  // still arriving when the 1 s time-out falls.
  testing_support::TricklingServer server("HTTP/1.0 200 OK\r\n\r\n<?xml version=\"1.0\"?>", " ", 50);
  MacPADVersionCheckSocket s;
  s.SetTimeout(1000);  // the real 15 s, shortened for the test
  Outcomes out(s);
  s.CheckVersion(server.Url(kUpdatePath), "2.1");
  ASSERT_TRUE(WaitUntil([&] { return !out.codes.empty(); }));
  EXPECT_GT(server.Trickled(), 0);
  EXPECT_EQ(out.codes, std::vector<int32_t>{2});
  EXPECT_EQ(out.messages, std::vector<std::string>{"Socket error 110"});
  // After the time-out the client closes its connection, and the server sees the close.
  EXPECT_TRUE(WaitUntil([&] { return server.ClientClosed(); }));
}

TEST(MacPADVersionCheckSocket, ASecondCheckAbandonsTheFirst) {
  testing_support::ScriptedTcpServer silent("", false);
  testing_support::ScriptedTcpServer answering("HTTP/1.0 200 OK\r\n\r\n" + Fixture("equal.plist"), true);
  MacPADVersionCheckSocket s;
  s.SetTimeout(300);
  Outcomes out(s);
  s.CheckVersion(silent.Url(kUpdatePath), "2.1");
  // Waiting for the connection makes sure the first check is under way before the second replaces
  // it.
  ASSERT_TRUE(WaitUntil([&] { return silent.Connections() == 1; }));
  s.CheckVersion(answering.Url(kUpdatePath), "2.1");
  ASSERT_TRUE(WaitUntil([&] { return !out.codes.empty(); }));
  testing_support::RunEventsFor(500);  // past the time-out the first check would have had
  // Only the second check's 0 is recorded: the abandoned check raises no code 2 after its 300 ms,
  // and its connection is closed.
  EXPECT_EQ(out.codes, std::vector<int32_t>{0});
  EXPECT_TRUE(silent.ClientClosed());
}

}  // namespace
