// The dictionary panel on the real main window: the word filter and the network check before
// any connection, and whole look-ups against scripted DICT servers on loopback, including every
// way a look-up can fail.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest/QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessories/DictConversation.h"
#include "accessories/dictWindow.h"
#include "assets/Pictures.h"
#include "framework/BevelButton.h"
#include "framework/EditField.h"
#include "framework/OutsideText.h"
#include "framework/StaticText.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/HandListener.h"
#include "support/LoopbackPort.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedLineServer.h"
#include "support/TricklingServer.h"

namespace {

using testing_support::MainWindowFixture;
using testing_support::MainWindowOptions;
using testing_support::ScriptedLineServer;
using testing_support::WaitUntil;

const std::string kGreeting = "220 test dictd <auth.mime> <1.2@test>\r\n";
const std::string kSep = "\r-----------------\r\r";

std::string OneDefinition(const std::string& word, const std::string& text) {
  return "150 1 definitions retrieved\r\n151 \"" + word + "\" words \"Test words\"\r\n" + word + "\r\n" + text +
         "\r\n.\r\n250 ok [d/m/c = 1/0/3]\r\n";
}

class DictionaryPanel : public MainWindowFixture {
 protected:
  DictionaryPanel() : MainWindowFixture(MainWindowOptions::RunningDesk()) {}
  pd::dictWindow& Dictionary() { return Control<pd::dictWindow>("dictWindow1"); }

  void SetUp() override {
    MainWindowFixture::SetUp();
    // The dictionary launcher on the desk focuses the word field.
    testing_support::Click(Window(), 90, 570);
    ASSERT_EQ(MainPanel().Value(), 15);
  }

  fw::EditField& WordField() { return In<fw::EditField>(Dictionary(), "EditField2"); }
  fw::EditField& TextArea() { return In<fw::EditField>(Dictionary(), "EditField1"); }
  std::string Status() { return In<fw::StaticText>(Dictionary(), "wordCopyText").Text(); }
  std::string Letter() { return In<fw::StaticText>(Dictionary(), "startLetterText").Text(); }
  pd::DictSocket& Socket() { return *Dictionary().socket1(); }

  void AimAt(int port) {
    Socket().SetAddress("127.0.0.1");
    Socket().SetPort(port);
  }
  // Puts `word` into the field and presses Return in it, as the child does.
  void Search(const std::string& word) {
    WordField().SetText(word);
    WordField().SetFocus();
    testing_support::PressReturn();
  }
  bool LookUpEnded() { return Socket().finished() && !Socket().IsConnected(); }
};

TEST_F(DictionaryPanel, OpensReadyForAWord) {
  EXPECT_TRUE(WordField().HasFocus());
  EXPECT_EQ(Status(), "Type a word...");
  EXPECT_EQ(Letter(), "");
  EXPECT_EQ(Socket().Address(), "localhost");
  EXPECT_EQ(Socket().Port(), 2628);
  EXPECT_EQ(Socket().Timeout(), 15000) << "silence ends a look-up";
  EXPECT_EQ(Socket().Deadline(), 30000) << "so does a look-up that goes on too long";
  EXPECT_EQ(Socket().theField, &TextArea());
  EXPECT_TRUE(TextArea().ReadOnly());
  EXPECT_EQ(In<fw::BevelButton>(Dictionary(), "BevelButton1").Icon(), pd::binocularsUp());
  EXPECT_EQ(Dictionary().Backdrop(), pd::dictWindowBack2());
}

TEST_F(DictionaryPanel, RefusedWordsNeverReachTheServer) {
  ScriptedLineServer server(kGreeting, {}, false);
  AimAt(server.Port());
  TextArea().SetText("earlier result");
  struct Case {
    std::string word;
    std::string message;
  } cases[] = {
      {"SEX", "Sorry, this word is not allowed."}, {"sex ", "No spaces allowed."},
      {"wo\trd", "No spaces allowed."},           {"", "Type a word."},
      {std::string(5000, 'a'), "Sorry, this word is too long."},
      {std::string(1014, 'a'), "Sorry, this word is too long."},
  };
  for (const auto& c : cases) {
    Search(c.word);
    EXPECT_EQ(Status(), c.message) << c.word.substr(0, 20);
    EXPECT_EQ(WordField().Text(), c.word);  // the word stays for the child to mend
  }
  // The button and Enter run the same filter.
  WordField().SetText("assholes");
  testing_support::Click(Window(), Dictionary().Left() + 560, Dictionary().Top() + 100);
  EXPECT_EQ(Status(), "Sorry, this word is not allowed.");
  WordField().SetText("");
  WordField().SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(Status(), "Type a word.");

  testing_support::RunEventsFor(100);
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_FALSE(Socket().IsConnected());
  EXPECT_EQ(TextArea().Text(), "earlier result");
  EXPECT_EQ(Letter(), "");
}

TEST_F(DictionaryPanel, NoNetworkRefusesOnlyWithoutPPPAndAddress) {
  ScriptedLineServer server(kGreeting, {}, false);
  AimAt(server.Port());
  struct Case {
    int ppp;
    std::string address;
    bool refused;
  } cases[] = {{1, "", true}, {pf::NetworkStatus::kNoPPPStatus, "", true}, {0, "", false}, {5, "", false},
               {1, "10.0.0.2", false}};
  int connections = 0;
  for (const auto& c : cases) {
    pf::NetworkStatus::Install(std::make_shared<pf::FakeNetworkStatus>(c.ppp, c.address));
    Search("pear");
    EXPECT_EQ(Status(), c.refused ? "Not connected to Internet." : "Looking...") << c.ppp << " " << c.address;
    if (!c.refused) {
      ++connections;
      ASSERT_TRUE(WaitUntil([&] { return server.Connections() == connections; }));
    }
    EXPECT_EQ(Socket().IsConnected(), !c.refused);
    Socket().Close();
  }
}

TEST_F(DictionaryPanel, ALookUpShowsTheDefinitionsThenTheWordOnTop) {
  ScriptedLineServer server(kGreeting, {OneDefinition("\u00e9clair", "A long pastry."), "221 bye\r\n"}, true);
  AimAt(server.Port());
  Search("\u00e9clair");
  EXPECT_EQ(Status(), "Looking...");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  EXPECT_EQ(server.Received(), "DEFINE ! \u00e9clair\r\nQUIT\r\n");
  EXPECT_EQ(TextArea().Text(),
            "Here is what \u00e9clair means...\r" + kSep + "\u00e9clair\rA long pastry.\r" + kSep + "\r");
  // The heading goes in above the definitions; the area still shows its start, nothing selected.
  EXPECT_EQ(TextArea().SelStart(), 0);
  EXPECT_EQ(TextArea().SelLength(), 0);
  EXPECT_EQ(TextArea().ScrollPosition(), 0);
  EXPECT_EQ(Status(), "\u00e9clair");
  EXPECT_EQ(Letter(), "\u00c9");
  EXPECT_EQ(WordField().Text(), "\u00e9clair");
}

// Counts what the text area draws: the text it holds at each drawing of its lines, and the
// drawings of its scroll bar.
class AreaPaints : public QObject {
 public:
  AreaPaints(fw::EditField& field, QTextEdit& area) : field_(field), area_(area) {
    area_.viewport()->installEventFilter(this);
    area_.verticalScrollBar()->installEventFilter(this);
  }
  ~AreaPaints() override {
    area_.viewport()->removeEventFilter(this);
    area_.verticalScrollBar()->removeEventFilter(this);
  }
  std::vector<std::string> texts;
  int scrollBar = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (watched == area_.viewport()) {
      texts.push_back(field_.Text());
    } else {
      ++scrollBar;
    }
    return false;
  }

 private:
  fw::EditField& field_;
  QTextEdit& area_;
};

// Each step of a look-up is drawn as it is shown, before the next bytes are read, and once; what
// did not change is not drawn again (the scroll bar of a text that fits, here).
TEST_F(DictionaryPanel, EachStepIsDrawnOnceAndOnlyWhatChanged) {
  ScriptedLineServer server(kGreeting, {OneDefinition("pear", "A green fruit."), "221 bye\r\n"}, true);
  AimAt(server.Port());
  auto* area = qobject_cast<QTextEdit*>(testing_support::WidgetOf(TextArea())->focusProxy());
  ASSERT_NE(area, nullptr);
  QCoreApplication::processEvents();  // whatever the page's showing left to draw
  AreaPaints paints(TextArea(), *area);
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  QCoreApplication::processEvents();  // anything the look-up left to draw later
  const std::string definitions = kSep + "pear\rA green fruit.\r" + kSep + "\r";
  EXPECT_EQ(paints.texts,
            (std::vector<std::string>{"Looking Up Word...", definitions, "Here is what pear means...\r" + definitions}));
  EXPECT_EQ(paints.scrollBar, 0);
}

// Bytes that come while a step is laid out go with it: the goodbye that the server sends as soon
// as the definitions asked for QUIT is put in before anything is drawn, so the definitions are
// drawn once, with their heading.
TEST_F(DictionaryPanel, TheGoodbyeThatCameMeanwhileIsDrawnWithTheDefinitions) {
  testing_support::HandListener listener;
  ASSERT_GT(listener.Port(), 0);
  AimAt(listener.Port());
  auto* area = qobject_cast<QTextEdit*>(testing_support::WidgetOf(TextArea())->focusProxy());
  ASSERT_NE(area, nullptr);
  QCoreApplication::processEvents();
  AreaPaints paints(TextArea(), *area);
  const std::string definitions = kSep + "pear\rA green fruit.\r" + kSep + "\r";
  int server = -1;
  std::string received;
  auto receive = [&] {
    char chunk[256];
    for (ssize_t n; (n = ::recv(server, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) received.append(chunk, size_t(n));
    return received;
  };
  // The goodbye reaches the program while it puts the definitions in.
  TextArea().InstallEventHandler<void()>("TextChange", [&] {
    if (TextArea().Text() != definitions) return;
    ASSERT_EQ(receive(), "DEFINE ! pear\r\nQUIT\r\n");
    const std::string goodbye = "221 bye\r\n";
    ASSERT_EQ(::write(server, goodbye.data(), goodbye.size()), ssize_t(goodbye.size()));
    pollfd p{testing_support::HandListener::ClientSocketTo(listener.Port()), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
  });
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return TextArea().Text() == "Looking Up Word..."; }));
  server = listener.Accept();
  ASSERT_GE(server, 0);
  ASSERT_EQ(::write(server, kGreeting.data(), kGreeting.size()), ssize_t(kGreeting.size()));
  ASSERT_TRUE(WaitUntil([&] { return receive() == "DEFINE ! pear\r\n"; }));
  const std::string reply = OneDefinition("pear", "A green fruit.");
  ASSERT_EQ(::write(server, reply.data(), reply.size()), ssize_t(reply.size()));
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  QCoreApplication::processEvents();
  ::close(server);
  EXPECT_EQ(paints.texts,
            (std::vector<std::string>{"Looking Up Word...", "Here is what pear means...\r" + definitions}));
  EXPECT_EQ(Status(), "pear");
  EXPECT_EQ(TextArea().SelStart(), 0);
  EXPECT_EQ(TextArea().ScrollPosition(), 0);
}

TEST_F(DictionaryPanel, ANoMatchStillEndsWithTheWordOnTop) {
  ScriptedLineServer server(kGreeting, {"552 no match\r\n", "221 bye\r\n"}, true);
  AimAt(server.Port());
  Search("plum");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  EXPECT_EQ(TextArea().Text(), "Here is what plum means...\rNot Found.");
  EXPECT_EQ(Status(), "plum");
  EXPECT_EQ(Letter(), "P");
}

TEST_F(DictionaryPanel, EveryFailedLookUpEndsWithAMessageInTheStatusLine) {
  const int closedPort = testing_support::FreeLoopbackPort();
  const std::string pearText = kSep + "pear\rA green fruit.\r" + kSep + "\r";
  struct Case {
    const char* name;
    std::unique_ptr<ScriptedLineServer> server;
    int32_t timeout;
    std::string status;
    std::optional<std::string> text;  // the text area at the end (none: not looked at)
  };
  auto server = [](std::string greeting, std::vector<std::string> replies, bool closeAfterLast) {
    return std::make_unique<ScriptedLineServer>(std::move(greeting), std::move(replies), closeAfterLast);
  };
  std::vector<Case> cases;
  cases.push_back({"refused", nullptr, 15000, pd::DictConversation::kNotAvailable, "earlier result"});
  cases.push_back({"never greets", server("", {}, false), 300, pd::DictConversation::kNoAnswer, ""});
  cases.push_back({"unavailable at the greeting", server("420 temporarily unavailable\r\n", {}, false), 15000,
                   pd::DictConversation::kNotAvailable, ""});
  cases.push_back({"shutting down after DEFINE", server(kGreeting, {"421 shutting down\r\n"}, true), 15000,
                   pd::DictConversation::kNotAvailable, ""});
  cases.push_back({"closed before the goodbye", server(kGreeting, {OneDefinition("pear", "A green fruit.")}, true),
                   15000, pd::DictConversation::kConnectionLost, pearText});
  cases.push_back({"silent after the greeting", server(kGreeting, {}, false), 300,
                   pd::DictConversation::kNoAnswer, ""});
  cases.push_back({"an unknown reply", server(kGreeting, {"210 what\r\n"}, false), 300,
                   pd::DictConversation::kNoAnswer, ""});
  cases.push_back({"more than 1 MiB",
                   server(kGreeting + "150 1 definitions\r\n151 \"pear\" w \"W\"\r\n" + std::string(1 << 20, 'x'), {},
                          false),
                   15000, pd::DictConversation::kTooLong, std::nullopt});  // how far it got depends on the bytes' arrival
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextArea().SetText("earlier result");
    AimAt(c.server ? c.server->Port() : closedPort);
    Socket().SetTimeout(c.timeout);
    Search("pear");
    EXPECT_EQ(Status(), "Looking...");
    ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }, 10000));
    EXPECT_EQ(Status(), c.status);
    // A progress text of the failed look-up does not stay; a result it had shown does.
    if (c.text) {
      EXPECT_EQ(TextArea().Text(), *c.text);
    }
    EXPECT_EQ(Letter(), "");
  }
}

// A server that sends a byte now and then keeps the no-progress time-out away for ever, and
// the reply limit would take days at that rate: the look-up ends at its deadline, counted from
// the request, as one the dictionary did not answer.
TEST_F(DictionaryPanel, ALookUpFedAByteAtATimeEndsAtItsDeadline) {
  testing_support::TricklingServer server(kGreeting + "150 1 definitions retrieved\r\n151 \"pear\" w \"W\"\r\n",
                                          "x", 50);
  AimAt(server.Port());
  Socket().SetTimeout(1000);   // every byte comes well within it
  Socket().SetDeadline(2500);  // the real 30 s, shortened for the test
  TextArea().SetText("earlier result");
  QElapsedTimer clock;
  clock.start();
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }, 10000));
  // Well past the no-progress time-out (timers may fire a few percent early).
  EXPECT_GT(clock.elapsed(), 2000) << "the bytes kept the no-progress time-out away";
  EXPECT_GT(server.Trickled(), 0);
  EXPECT_EQ(Status(), pd::DictConversation::kNoAnswer);
  EXPECT_EQ(TextArea().Text(), "") << "no progress text stays";
  EXPECT_EQ(Letter(), "");
  EXPECT_TRUE(WaitUntil([&] { return server.ClientClosed(); }));
}

TEST_F(DictionaryPanel, LeavingThePageStopsALookUp) {
  ScriptedLineServer silent(kGreeting, {}, false);
  AimAt(silent.Port());
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return silent.Received() == "DEFINE ! pear\r\n"; }));
  ASSERT_EQ(TextArea().Text(), "Looking Up Word...");
  // The child goes to the calculator on the desk.
  testing_support::Click(Window(), 320, 590);
  ASSERT_EQ(MainPanel().Value(), 12);
  EXPECT_TRUE(WaitUntil([&] { return silent.ClientClosed(); }));
  EXPECT_TRUE(Socket().finished());
  EXPECT_FALSE(Socket().IsConnected());
  // Back on the page, nothing claims the look-up still runs, and a new one works as ever.
  testing_support::Click(Window(), 90, 570);
  ASSERT_EQ(MainPanel().Value(), 15);
  EXPECT_EQ(Status(), pd::DictConversation::kStopped);
  EXPECT_EQ(TextArea().Text(), "");
  ScriptedLineServer answering(kGreeting, {OneDefinition("apple", "A round fruit."), "221 bye\r\n"}, true);
  AimAt(answering.Port());
  Search("apple");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  EXPECT_EQ(Status(), "apple");
  // Leaving the page after a look-up ended leaves its result alone.
  testing_support::Click(Window(), 320, 590);
  testing_support::Click(Window(), 90, 570);
  EXPECT_EQ(Status(), "apple");
  EXPECT_EQ(TextArea().Text(), "Here is what apple means...\r" + kSep + "apple\rA round fruit.\r" + kSep + "\r");
}

TEST_F(DictionaryPanel, ASecondSearchAbandonsTheFirst) {
  ScriptedLineServer silent(kGreeting, {}, false);
  ScriptedLineServer answering(kGreeting, {OneDefinition("apple", "A round fruit."), "221 bye\r\n"}, true);
  AimAt(silent.Port());
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return silent.Received() == "DEFINE ! pear\r\n"; }));
  AimAt(answering.Port());
  Search("apple");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }));
  EXPECT_TRUE(WaitUntil([&] { return silent.ClientClosed(); }));
  EXPECT_EQ(Status(), "apple");
  EXPECT_EQ(TextArea().Text(), "Here is what apple means...\r" + kSep + "apple\rA round fruit.\r" + kSep + "\r");
}

}  // namespace

namespace {

// A reply of one 600 KB line without a space (under the reply limit) once held the desk up for
// many seconds while the text area laid it out: now the area shows its beginning and a line
// that says it was cut, and the next click on another launcher is answered.
TEST_F(DictionaryPanel, AReplyTooLongToShowIsCutAndTheDeskAnswersTheNextClick) {
  const std::string line(600000, 'x');
  ScriptedLineServer server(kGreeting, {OneDefinition("pear", line), "221 bye\r\n"}, true);
  AimAt(server.Port());
  Search("pear");
  ASSERT_TRUE(WaitUntil([&] { return LookUpEnded(); }, 60000));
  const std::string text = TextArea().Text();
  const std::string cutLine = std::string("\r") + pd::DictConversation::kCutLine + "\r";
  ASSERT_GE(text.size(), cutLine.size());
  EXPECT_EQ(text.substr(text.size() - cutLine.size()), cutLine);
  EXPECT_NE(text.find(std::string(fw::OutsideText::kMaxUnbrokenCharacters, 'x')), std::string::npos);
  EXPECT_EQ(text.find(std::string(fw::OutsideText::kMaxUnbrokenCharacters + 1, 'x')), std::string::npos);

  // The calculator's launcher on the desk.
  testing_support::Click(Window(), 289 + 33, 568 + 27);
  EXPECT_TRUE(WaitUntil([&] { return MainPanel().Value() == 12; }, 60000));
}

}  // namespace
