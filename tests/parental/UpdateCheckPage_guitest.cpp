// The program-updates page on real controls, with checks against servers on loopback: what
// the page shows while a check runs and after each outcome, and when the download button
// works.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ChasingArrows.h"
#include "framework/EditField.h"
#include "framework/OutsideText.h"
#include "framework/PushButton.h"
#include "framework/ShowURL.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "parental/MacPADVersionCheckSocket.h"
#include "parental/UpdateCheckPage.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/LoopbackPort.h"
#include "support/PythonHttpServer.h"
#include "support/ScratchDir.h"
#include "support/ScriptedTcpServer.h"
#include "support/TestHome.h"

namespace {

using pd::UpdateCheckPage;
using testing_support::ScriptedTcpServer;
using testing_support::WaitUntil;

// Builds the update page's controls in a real window, with the names, places and starting states
// the panel gives them, and joins them to a version-check client through UpdateCheckPage. The
// tests then drive checks against loopback servers. UpdatesPage records each Finished code before
// passing it to the page, and routes the download button's Action to DownloadPressed. A URL opener
// installed for testing records what would be opened. Check asserts the running state right after
// StartCheck and waits for the outcome. The tests then read the controls for each outcome, for cut
// notes, and for how later checks replace earlier ones.
const std::string kPath = "/downloads/pippadoon/pippadoon.plist";
// This is the status line's starting text. A failed check leaves the line showing either this or
// whatever the last success put there.
const std::string kStartStatus = "Checking For New Version, Please Wait";

std::string Fixture(const std::string& name) {
  std::ifstream in(testing_support::SourceDir() + "/tests/parental/fixtures/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a whole HTTP reply around a version file. The three values go in unescaped, so callers
// write entities themselves where the notes must be decoded.
std::string VersionFile(const std::string& version, const std::string& notes, const std::string& download) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n<?xml version=\"1.0\"?><plist><dict>"
         "<key>productVersion</key><string>" +
         version + "</string><key>productReleaseNotes</key><string>" + notes +
         "</string><key>productDownloadURL</key><array><string>" + download +
         "</string></array></dict></plist>";
}

std::string Repeated(const std::string& piece, size_t times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// Characters as the field counts them (the notes here are ASCII but for the cut line).
size_t Characters(const std::string& utf8) {
  // Counts code points by skipping UTF-8 continuation bytes, whose top two bits are 10, so a
  // two-byte letter counts once.
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

template <class T>
T* Place(fw::Window& w, const std::string& name, int left, int top, int width, int height) {
  // The window takes ownership; the returned pointer stays valid as long as the window does.
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  w.AddControl(name, std::move(owned));
  raw->SetLeft(left);
  raw->SetTop(top);
  raw->SetWidth(width);
  raw->SetHeight(height);
  return raw;
}

// The page's controls in their places and designer states, the panel's check client, and
// the page wired to them as the panel's handlers wire it.
struct UpdatesPage {
  // Members are destroyed in reverse order, so page goes first, then socket, then window; page is
  // built on references to the controls and the socket.
  fw::Window window;
  fw::StaticText* current = nullptr;
  fw::StaticText* version = nullptr;
  fw::StaticText* checking = nullptr;
  fw::EditField* notes = nullptr;
  fw::ChasingArrows* progress = nullptr;
  fw::PushButton* download = nullptr;
  pd::MacPADVersionCheckSocket socket;
  std::unique_ptr<UpdateCheckPage> page;
  std::vector<int32_t> finished;
  std::vector<std::string> opened;

  UpdatesPage() {
    current = Place<fw::StaticText>(window, "StaticText11", 200, 40, 100, 18);
    current->SetText("Checking...");
    version = Place<fw::StaticText>(window, "VersionText", 200, 60, 100, 18);
    version->SetText("Checking...");
    checking = Place<fw::StaticText>(window, "checkingText", 200, 20, 271, 18);
    checking->SetText(kStartStatus);
    checking->SetVisible(false);
    notes = Place<fw::EditField>(window, "ReleaseNotesField", 30, 110, 413, 153);
    notes->SetMultiLine(true);
    notes->SetReadOnly(true);
    progress = Place<fw::ChasingArrows>(window, "ProgressIndicator", 310, 277, 16, 16);
    progress->SetVisible(false);
    download = Place<fw::PushButton>(window, "downloadUpdateBut", 140, 275, 158, 20);
    download->SetCaption("Download Update");
    download->SetEnabled(false);
    window.SetWidth(480);
    window.SetHeight(310);
    // Construct runs after every control is placed and before the page is built on them.
    window.Construct();

    page = std::make_unique<UpdateCheckPage>(
        UpdateCheckPage::Controls{*current, *version, *checking, *notes, *progress, *download}, socket);
    // Each code is recorded first and then passed to page->Finished, the way the panel's handler
    // would pass it.
    socket.InstallEventHandler<void(int32_t)>("Finished", [this](int32_t code) {
      finished.push_back(code);
      page->Finished(code);
    });
    download->InstallEventHandler<void()>("Action", [this] { page->DownloadPressed(); });
    // The opener captures this, so the destructor removes it before the object is gone.
    fw::SetUrlOpenerForTesting([this](const fw::String& url) { opened.push_back(url); });
    page->ShowCurrentVersion("2.1");
  }
  ~UpdatesPage() { fw::SetUrlOpenerForTesting(nullptr); }

  // Starts a check and waits for its outcome; checks the page's state while it runs.
  void Check(const std::string& url) {
    size_t before = finished.size();
    page->StartCheck(url, "2.1");
    // These checks run before any event is processed, so they see only what StartCheck sets by
    // itself.
    EXPECT_TRUE(progress->Visible());
    EXPECT_TRUE(progress->Animating()) << "the spinner turns while the check runs";
    EXPECT_TRUE(checking->Visible());
    EXPECT_FALSE(download->Enabled()) << "no download while a check runs";
    ASSERT_TRUE(WaitUntil([&] { return finished.size() > before; }));
  }
  // Clicks the middle of the button: 140 + 158/2 = 219 across and 275 + 20/2 = 285 down.
  void ClickDownload() { testing_support::Click(window, 140 + 79, 275 + 10); }
};

TEST(UpdateCheckPage, ShowsEachOutcome) {
  const std::string apology =
      "Sorry, Pippadoon could not connect to the update server to check for new versions.\r"
      "Please make sure you are connected to the Internet and try again.";
  struct Case {
    std::string name;
    std::string reply;  // empty: the port refuses the connection
    int32_t code;
    std::string status;
    std::string version;
    std::string notes;
    bool bold;
    bool downloadEnabled;
    std::string opens;  // what a click on the download button opens
  };
  // Every failure here, whatever its code, shows the same bold apology, an empty version and the
  // starting status. In these cases the download is enabled only for a newer version with an http
  // or https address; a file address or an empty one leaves it off.
  const std::vector<Case> cases = {
      {"newer", "HTTP/1.0 200 OK\r\n\r\n" + Fixture("newer.plist"), 5, "New update is available.", "2.2",
       "Faster painting & a new \"Fun Stuff\" page. Tags like <b> stay text.", false, true,
       "http://downloads.example.org/pippadoon-2.2.dmg"},
      {"newer, in capitals", VersionFile("2.2B", "&lt;i&gt;Notes&lt;/i&gt;", "https://example.org/d"), 5,
       "New update is available.", "2.2b", "<i>Notes</i>", false, true, "https://example.org/d"},
      {"newer, no web address to download from", VersionFile("2.2", "n", "file:///bin/sh"), 5,
       "New update is available.", "2.2", "n", false, false, ""},
      {"newer, no download address", VersionFile("2.2", "n", ""), 5, "New update is available.", "2.2", "n",
       false, false, ""},
      {"newer, direction controls in the notes",
       VersionFile("2.2", "Fixed \xe2\x80\xaesgub\xe2\x80\xac and \xe2\x81\xa6more\xe2\x81\xa9", "https://example.org/d"), 5,
       "New update is available.", "2.2", "Fixed sgub and more", false, true, "https://example.org/d"},
      {"equal", "HTTP/1.0 200 OK\r\n\r\n" + Fixture("equal.plist"), 0, "No new updates available.", "2.1",
       "Nothing new.", false, false, ""},
      {"refused", "", 2, kStartStatus, "", apology, true, false, ""},
      {"not found", "HTTP/1.0 404 Not Found\r\n\r\n", 3, kStartStatus, "", apology, true, false, ""},
      {"no version in the file", "HTTP/1.0 200 OK\r\n\r\n" + Fixture("missing-key.plist"), 4, kStartStatus,
       "", apology, true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UpdatesPage p;
    ASSERT_TRUE(testing_support::ShowAndWait(p.window));
    EXPECT_EQ(p.current->Text(), "2.1");
    std::unique_ptr<ScriptedTcpServer> server;
    if (!c.reply.empty()) server = std::make_unique<ScriptedTcpServer>(c.reply, true);
    p.Check(server ? server->Url(kPath)
                   : "http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + kPath);
    EXPECT_EQ(p.finished, std::vector<int32_t>{c.code});
    EXPECT_FALSE(p.progress->Visible());
    EXPECT_FALSE(p.progress->Animating());
    EXPECT_TRUE(p.checking->Visible());
    EXPECT_EQ(p.checking->Text(), c.status);
    EXPECT_EQ(p.version->Text(), c.version);
    // The version text is red after every outcome here, success or failure.
    EXPECT_EQ(p.version->TextColor(), fw::RGB(255, 0, 0));
    EXPECT_EQ(p.notes->Text(), c.notes);
    EXPECT_EQ(p.notes->Bold(), c.bold);
    EXPECT_EQ(p.download->Enabled(), c.downloadEnabled);
    // The button is clicked in every case, so a disabled button is also checked to open nothing.
    p.ClickDownload();
    testing_support::RunEventsFor(20);
    EXPECT_EQ(p.opened, c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
  }
}

// Release notes from the server are held to the rule for text from outside once their entities
// are decoded: 900,000 letters without a space (under the reply limit) and 100,000 "&amp;lt;"
// (400,000 characters once decoded) once held the parent's desk up for seconds while the field
// laid them out. The field shows their beginning and a line that says the rest was cut.
TEST(UpdateCheckPage, ReleaseNotesTooLongToShowAreCut) {
  // The cut line follows the kept text after a carriage return.
  const std::string cutLine = std::string("\r") + UpdateCheckPage::kNotesCut;
  const size_t unbroken = fw::OutsideText::kMaxUnbrokenCharacters;
  struct Case {
    std::string name;
    std::string notes;  // as the file has them
    std::string shown;  // the field's text, or "" for "a beginning of the decoded notes"
    std::string decoded;
  };
  // Decoding turns each &amp;lt; into the four characters &lt;, so 100,000 of them make 400,000
  // characters with no space, and the field keeps unbroken/4 copies before the cut line. The
  // 180,000 copies of "word " are 900,000 characters with spaces, so they are cut by the overall
  // limit instead.
  const std::vector<Case> cases = {
      {"900,000 letters without a space", std::string(900000, 'w'), std::string(unbroken, 'w') + cutLine, ""},
      {"100,000 escaped entities", Repeated("&amp;lt;", 100000), Repeated("&lt;", unbroken / 4) + cutLine,
       ""},
      {"more characters than a field holds, with spaces", Repeated("word ", 180000), "",
       Repeated("word ", 180000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchDir root;
    std::filesystem::create_directories(root.Path() / "downloads/pippadoon");
    {
      std::ofstream file(root / ("." + kPath), std::ios::binary);
      file << "<?xml version=\"1.0\"?><plist><dict><key>productVersion</key><string>2.2</string>"
              "<key>productReleaseNotes</key><string>"
           << c.notes
           << "</string><key>productDownloadURL</key><array><string>https://example.org/d</string></array>"
              "</dict></plist>";
    }
    // Staying under 1 MiB keeps the client's reply limit from ending the check first.
    ASSERT_LT(std::filesystem::file_size(root / ("." + kPath)), 1024u * 1024u) << "under the reply limit";
    testing_support::PythonHttpServer server;
    ASSERT_TRUE(server.Start(root.Path().string()));
    UpdatesPage p;
    ASSERT_TRUE(testing_support::ShowAndWait(p.window));
    p.Check(server.Url(kPath));
    EXPECT_EQ(p.finished, std::vector<int32_t>{5});
    EXPECT_EQ(p.checking->Text(), "New update is available.");
    EXPECT_TRUE(p.download->Enabled());
    const std::string shown = p.notes->Text();
    // A field over the limit fails the case and skips that case's text comparisons.
    if (Characters(shown) > fw::OutsideText::kMaxCharacters) {
      ADD_FAILURE() << "the field holds " << Characters(shown) << " characters";
      continue;
    }
    if (!c.shown.empty()) {
      EXPECT_EQ(shown, c.shown);
    } else {
      ASSERT_GT(shown.size(), cutLine.size());
      EXPECT_EQ(shown.substr(shown.size() - cutLine.size()), cutLine);
      const std::string kept = shown.substr(0, shown.size() - cutLine.size());
      EXPECT_EQ(c.decoded.compare(0, kept.size(), kept), 0) << "the notes' beginning";
      // Keeping within 200 characters of kMaxCharacters counts as keeping as much as fits.
      EXPECT_GT(kept.size(), fw::OutsideText::kMaxCharacters - 200) << "as much as fits";
    }
  }
}

TEST(UpdateCheckPage, LaterChecksReplaceWhatEarlierOnesShowed) {
  UpdatesPage p;
  ASSERT_TRUE(testing_support::ShowAndWait(p.window));
  ScriptedTcpServer newer(VersionFile("2.2", "New things", "http://example.org/d"), true);
  ScriptedTcpServer equal(VersionFile("2.1", "Same", "http://example.org/d"), true);
  const std::string refused =
      "http://127.0.0.1:" + std::to_string(testing_support::FreeLoopbackPort()) + kPath;

  // The checks run failure, success, failure, equal, so each outcome follows a different one.
  p.Check(refused);
  EXPECT_TRUE(p.notes->Bold());
  EXPECT_EQ(p.checking->Text(), kStartStatus) << "a failure leaves the status line as it was";

  p.Check(newer.Url(kPath));
  EXPECT_FALSE(p.notes->Bold()) << "a success after a failure shows the notes plainly";
  EXPECT_EQ(p.notes->Text(), "New things");
  EXPECT_TRUE(p.download->Enabled());

  // This failure empties the version text and disables the download that the newer version had
  // enabled.
  p.Check(refused);
  EXPECT_EQ(p.version->Text(), "");
  EXPECT_EQ(p.checking->Text(), "New update is available.") << "a failure leaves the status line as it was";
  EXPECT_FALSE(p.download->Enabled()) << "a failed check offers no download";

  p.Check(equal.Url(kPath));
  EXPECT_EQ(p.checking->Text(), "No new updates available.");
  EXPECT_FALSE(p.download->Enabled());
  p.ClickDownload();
  EXPECT_TRUE(p.opened.empty());
  EXPECT_EQ(p.finished, (std::vector<int32_t>{2, 5, 2, 0}));
}

TEST(UpdateCheckPage, ChoosingTheSectionAgainStartsANewCheck) {
  UpdatesPage p;
  ASSERT_TRUE(testing_support::ShowAndWait(p.window));
  ScriptedTcpServer silent("", false);
  ScriptedTcpServer newer(VersionFile("2.2", "n", "http://example.org/d"), true);
  // Uses StartCheck rather than Check because the silent server never answers and Check would wait
  // for a Finished. Waiting for the connection makes sure the first check is under way before the
  // second starts.
  p.page->StartCheck(silent.Url(kPath), "2.1");
  ASSERT_TRUE(WaitUntil([&] { return silent.Connections() == 1; }));
  p.Check(newer.Url(kPath));
  // Allows 100 ms more for any late report from the abandoned check.
  testing_support::RunEventsFor(100);
  EXPECT_EQ(p.finished, std::vector<int32_t>{5}) << "the abandoned check reports nothing";
  EXPECT_TRUE(p.download->Enabled());
}

TEST(UpdateCheckPage, AnEmptyAddressFinishesAtOnce) {
  UpdatesPage p;
  // No window is shown: the empty address finishes inside StartCheck with code 1, before any event
  // runs.
  p.page->StartCheck("", "2.1");
  EXPECT_EQ(p.finished, std::vector<int32_t>{1});
  EXPECT_FALSE(p.progress->Visible());
  // The failure shows the apology in bold, and the spinner is already hidden again.
  EXPECT_TRUE(p.notes->Bold());
}

}  // namespace
