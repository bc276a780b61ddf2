/*
 * Drives DictConversation, the client side of a dictionary look-up, with no socket at all. Each
 * test calls Start with a word, optionally Connected, then Receive with raw server bytes and
 * sometimes Failed. It reads back TakeOutgoing for what the client would send, FieldText for the
 * text area, and Done, Problem and finished for how it ended. The transcript table pairs whole
 * server replies with their expected text and commands, and each one is replayed whole, byte by
 * byte and in twenty seeded random splits, so no result may depend on where chunks break. The
 * remaining tests cover failures, DefineCommand's quoting, formatNicely and the capping of very
 * long replies by OutsideText's limits.
 */
#include "accessories/DictConversation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/OutsideText.h"

namespace {

using pd::DictConversation;

// The greeting that most transcripts open with. Its 220 status is what makes the client send
// DEFINE: "greeting only" sends the command, while "silence" sends nothing at all.
const std::string kGreeting = "220 vm dictd 1.13.0/rf on Linux <auth.mime> <1.9909.1797108719@vm>\r\n";
// The separator the text area puts before and after each definition. Shown lines end in a lone
// carriage return, while the server's lines end in CRLF.
const std::string kSep = "\r-----------------\r\r";

struct Transcript {
  const char* name;
  std::string word;
  std::string server;    // everything the server sends
  std::string text;      // what the text area shows at the end
  std::string sent;      // everything the client sends
  bool done;             // the exchange ended with the server's goodbye
  // Left empty when the conversation ends with no problem. Otherwise it holds one of
  // DictConversation's message constants.
  std::string problem;   // the status line's message the conversation ends with ("": none)
};

// The expected text shows "Here is what <word> means..." only when the 221 goodbye arrived.
// "closed before the goodbye" keeps the separated definitions without that heading. The 552, 550
// and 501 replies all show "Not Found." below the heading. A reply cut inside a definition, or an
// unknown 210 reply at the head, leaves the progress text in place. Bytes that are not UTF-8
// become U+FFFD, and nothing after a 221 is read. A 420 or 421 ends with kNotAvailable and an
// empty text.
std::vector<Transcript> Transcripts() {
  // One complete definition set: a 150 count, a 151 heading, the definition lines, a lone dot
  // ending the definition, and a 250 status ending the set.
  const std::string onePear =
      "150 1 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\npear\r\nA green fruit.\r\n.\r\n"
      "250 ok [d/m/c = 1/0/3; 0.000r 0.000u 0.000s]\r\n";
  const std::string pearText = kSep + "pear\rA green fruit.\r" + kSep + "\r";
  return {
      {"one definition", "pear", kGreeting + onePear + "221 bye [d/m/c = 0/0/0]\r\n",
       "Here is what pear means...\r" + pearText, "DEFINE ! pear\r\nQUIT\r\n", true, ""},
      {"two definitions", "apple",
       kGreeting +
           "150 2 definitions retrieved\r\n"
           "151 \"apple\" words \"Test words\"\r\napple\r\nA round fruit.\r\n"
           "250 grams of flour is not an apple.\r\n..leading dots\r\n.\r\n"
           "151 \"apple\" words \"Test words\"\r\napple\r\n151 is a number.\r\n.\r\n"
           "250 ok [d/m/c = 2/0/5; 0.000r 0.000u 0.000s]\r\n221 bye\r\n",
       "Here is what apple means...\r" + kSep +
           "apple\rA round fruit.\r250 grams of flour is not an apple.\r..leading dots\r" + kSep +
           "apple\r151 is a number.\r" + kSep + "\r",
       "DEFINE ! apple\r\nQUIT\r\n", true, ""},
      {"no match (552)", "plum", kGreeting + "552 no match [d/m/c = 0/0/1]\r\n221 bye\r\n",
       "Here is what plum means...\rNot Found.", "DEFINE ! plum\r\nQUIT\r\n", true, ""},
      {"invalid database (550)", "plum",
       kGreeting + "550 invalid database, use SHOW DB for list\r\n221 bye\r\n",
       "Here is what plum means...\rNot Found.", "DEFINE ! plum\r\nQUIT\r\n", true, ""},
      {"syntax error (501)", "plum", kGreeting + "501 syntax error, illegal parameters\r\n221 bye\r\n",
       "Here is what plum means...\rNot Found.", "DEFINE ! plum\r\nQUIT\r\n", true, ""},
      {"refused at the greeting (530)", "plum", "530 access denied\r\n", "Not Found.", "QUIT\r\n", false, ""},
      {"closed before the goodbye", "pear", kGreeting + onePear, pearText, "DEFINE ! pear\r\nQUIT\r\n", false, ""},
      {"cut off inside a definition", "pear",
       kGreeting + "150 1 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\npear\r\nA gr",
       "Finding Definition...", "DEFINE ! pear\r\n", false, ""},
      {"silence", "pear", "", "Looking Up Word...", "", false, ""},
      {"greeting only", "pear", kGreeting, "Looking Up Word...", "DEFINE ! pear\r\n", false, ""},
      {"an unknown reply waits at the head", "pear", kGreeting + "210 what\r\n552 no match\r\n221 bye\r\n",
       "Looking Up Word...", "DEFINE ! pear\r\n", false, ""},
      {"apostrophe word", "don't",
       kGreeting +
           "150 1 definitions retrieved\r\n151 \"don't\" words \"Test words\"\r\ndon't\r\nDo not.\r\n.\r\n"
           "250 ok\r\n221 bye\r\n",
       "Here is what don't means...\r" + kSep + "don't\rDo not.\r" + kSep + "\r", "DEFINE ! \"don't\"\r\nQUIT\r\n",
       true, ""},
      {"bytes that are not UTF-8", "caf\u00e9",
       kGreeting +
           "150 1 definitions retrieved\r\n151 \"caf\xc3\xa9\" words \"Test words\"\r\ncaf\xc3\xa9\r\nbad \xff\xfe byte\r\n"
           ".\r\n250 ok\r\n221 bye\r\n",
       "Here is what caf\u00e9 means...\r" + kSep + "caf\u00e9\rbad \ufffd\ufffd byte\r" + kSep + "\r",
       "DEFINE ! caf\u00e9\r\nQUIT\r\n", true, ""},
      {"direction controls in the reply", "pear",
       kGreeting +
           "150 1 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\npear\r\n"
           "\xe2\x80\xae.tiurf neerg A\xe2\x80\xac, \xe2\x81\xa7\xd8\x9cshown as sent\r\n.\r\n250 ok\r\n221 bye\r\n",
       "Here is what pear means...\r" + kSep + "pear\r.tiurf neerg A, shown as sent\r" + kSep + "\r",
       "DEFINE ! pear\r\nQUIT\r\n", true, ""},
      {"the goodbye ends the reading", "plum",
       kGreeting + "552 no match\r\n221 bye\r\n220 again\r\n150 1 definitions\r\n",
       "Here is what plum means...\rNot Found.", "DEFINE ! plum\r\nQUIT\r\n", true, ""},
      // An unavailable server serves nothing and closes: the look-up fails at once, its progress
      // text goes, nothing is sent and nothing after the reply is read.
      {"unavailable at the greeting (420)", "pear", "420 temporarily unavailable\r\n", "", "", false,
       DictConversation::kNotAvailable},
      {"shutting down at the greeting (421)", "pear", "421 shutting down\r\n220 late\r\n", "", "", false,
       DictConversation::kNotAvailable},
      {"unavailable after DEFINE (420)", "pear", kGreeting + "420 temporarily unavailable\r\n", "",
       "DEFINE ! pear\r\n", false, DictConversation::kNotAvailable},
      {"shutting down after DEFINE (421)", "pear", kGreeting + "421 shutting down\r\n221 bye\r\n", "",
       "DEFINE ! pear\r\n", false, DictConversation::kNotAvailable},
      {"shutting down between definitions (421)", "pear",
       kGreeting + "150 2 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\npear\r\n.\r\n"
                   "421 shutting down\r\n",
       "", "DEFINE ! pear\r\n", false, DictConversation::kNotAvailable},
  };
}

struct Outcome {
  std::string text;
  std::string sent;
  bool done = false;
  std::string problem;
};

// Uses a fresh conversation each time. Cuts are ascending byte offsets into the server text: with
// a 10-byte reply and cuts {3, 7}, the chunks are bytes 0-2, 3-6 and 7-9. Outgoing text is taken
// after every chunk, so `sent` keeps the order in which commands were produced.
Outcome Feed(const Transcript& t, const std::vector<size_t>& cuts) {
  DictConversation c;
  c.Start(t.word);
  c.Connected();
  Outcome out;
  size_t from = 0;
  for (size_t cut : cuts) {
    // substr(from, cut - from) needs the cuts to be ascending and within the reply. The split
    // builders below only produce strictly increasing offsets smaller than its size.
    c.Receive(t.server.substr(from, cut - from));
    out.sent += c.TakeOutgoing();
    from = cut;
  }
  c.Receive(t.server.substr(from));
  out.sent += c.TakeOutgoing();
  out.text = c.FieldText();
  out.done = c.Done();
  out.problem = c.Problem();
  return out;
}

TEST(DictConversation, TranscriptsGiveTheSameResultHoweverTheBytesArrive) {
  for (const Transcript& t : Transcripts()) {
    std::vector<std::vector<size_t>> splits;
    splits.push_back({});  // whole
    std::vector<size_t> bytewise;
    // One cut after every byte except the last, so a reply of n bytes arrives as n one-byte
    // chunks. An empty reply gets no cuts at all.
    for (size_t i = 1; i < t.server.size(); ++i) bytewise.push_back(i);
    splits.push_back(bytewise);
    // Fixed seeds make the random splits the same on every run, so a failure can be repeated.
    // Steps of 1 to 9 bytes are drawn: steps 4 then 2 give cuts 4 and 6.
    for (unsigned seed = 1; seed <= 20; ++seed) {
      std::mt19937 random(seed);
      std::vector<size_t> cuts;
      for (size_t at = 0;;) {
        at += 1 + random() % 9;
        // Stopping at or past the end means no cut equals the size, so the last chunk,
        // Receive(substr(from)), is never empty.
        if (at >= t.server.size()) break;
        cuts.push_back(at);
      }
      splits.push_back(cuts);
    }
    for (size_t i = 0; i < splits.size(); ++i) {
      SCOPED_TRACE(std::string(t.name) + ", split " + std::to_string(i));
      const Outcome o = Feed(t, splits[i]);
      EXPECT_EQ(o.text, t.text);
      EXPECT_EQ(o.sent, t.sent);
      EXPECT_EQ(o.done, t.done);
      EXPECT_EQ(o.problem, t.problem);
    }
  }
}

// After Connected the text reads "Looking Up Word...". Once 150 announces two definitions, it
// switches to "Finding Definition..." and receivingDefinition turns true. With two announced, a
// 250 line after the first terminator is taken as definition text. The real status ends the set
// only once its CRLF arrives. Without a goodbye no heading is added, and a later kClosed failure
// keeps the text already shown.
TEST(DictConversation, ShowsProgressAndEndsOnlyAtTheGoodbyeOrAFailure) {
  DictConversation c;
  c.Start("apple");
  EXPECT_FALSE(c.finished());
  c.Connected();
  EXPECT_EQ(c.FieldText(), "Looking Up Word...");
  c.Receive(kGreeting + "150 2 definitions retrieved\r\n151 \"apple\" w \"W\"\r\nA round fruit.\r\n.\r\n");
  EXPECT_EQ(c.numdefs(), 2);
  EXPECT_TRUE(c.receivingDefinition());
  EXPECT_EQ(c.FieldText(), "Finding Definition...");
  // One definition of two and a status line: not yet the end.
  c.Receive("250 is not the status here\r\n.\r\n");
  EXPECT_EQ(c.FieldText(), "Finding Definition...");
  c.Receive("250 ok");
  EXPECT_EQ(c.FieldText(), "Finding Definition...");  // the status line is not complete
  c.Receive("\r\n");
  EXPECT_FALSE(c.receivingDefinition());
  EXPECT_EQ(c.FieldText(), kSep + "A round fruit.\r250 is not the status here\r" + kSep + "\r");
  EXPECT_FALSE(c.finished());
  c.Failed(DictConversation::Failure::kClosed);
  EXPECT_TRUE(c.finished());
  EXPECT_FALSE(c.Done());
  EXPECT_EQ(c.Problem(), DictConversation::kConnectionLost);
  EXPECT_EQ(c.FieldText(), kSep + "A round fruit.\r250 is not the status here\r" + kSep + "\r");

  // A new look-up forgets everything of the last one.
  c.Start("pear");
  EXPECT_FALSE(c.finished());
  EXPECT_EQ(c.numdefs(), 0);
  EXPECT_EQ(c.TakeOutgoing(), "");
  c.Receive(kGreeting);
  EXPECT_EQ(c.TakeOutgoing(), "DEFINE ! pear\r\n");
}

// Before Connected, closed, no-connection and silence failures all give kNotAvailable, and a stop
// gives kStopped. After Connected, silence gives kNoAnswer, a close gives kConnectionLost and too
// much data gives kTooLong. The text area is left empty unless a full definition set had arrived.
TEST(DictConversation, AFailedLookUpSaysWhyAndDropsItsProgressText) {
  using Failure = DictConversation::Failure;
  const std::string onePear =
      "150 1 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\npear\r\nA green fruit.\r\n.\r\n250 ok\r\n";
  const std::string pearText = kSep + "pear\rA green fruit.\r" + kSep + "\r";
  struct Case {
    const char* name;
    bool connected;
    std::string server;  // what arrived before the failure
    Failure why;
    std::string problem;
    std::string text;  // the text area's text at the end
    // Never connected means 0 writes. Connecting and then failing means 2, and each further stage
    // that changes the text, the greeting and then the 150 count, adds one: 3, then 4.
    uint64_t writes;   // how often the text was written (0: the text area was never touched)
  } cases[] = {
      {"refused", false, "", Failure::kClosed, DictConversation::kNotAvailable, "", 0},
      {"unknown host", false, "", Failure::kNoConnection, DictConversation::kNotAvailable, "", 0},
      {"no answer while connecting", false, "", Failure::kSilence, DictConversation::kNotAvailable, "", 0},
      {"stopped while connecting", false, "", Failure::kStopped, DictConversation::kStopped, "", 0},
      {"never greeted", true, "", Failure::kSilence, DictConversation::kNoAnswer, "", 2},
      {"silent after the greeting", true, kGreeting, Failure::kSilence, DictConversation::kNoAnswer, "", 3},
      {"closed inside a definition", true, kGreeting + "150 1 definitions retrieved\r\n151 \"pear\"",
       Failure::kClosed, DictConversation::kConnectionLost, "", 4},
      {"too much inside a definition", true, kGreeting + "150 1 definitions retrieved\r\n", Failure::kTooMuch,
       DictConversation::kTooLong, "", 4},
      {"stopped after the greeting", true, kGreeting, Failure::kStopped, DictConversation::kStopped, "", 3},
      {"closed after the definitions", true, kGreeting + onePear, Failure::kClosed,
       DictConversation::kConnectionLost, pearText, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DictConversation conversation;
    conversation.Start("pear");
    EXPECT_TRUE(conversation.UnderWay());
    if (c.connected) conversation.Connected();
    conversation.Receive(c.server);
    conversation.Failed(c.why);
    EXPECT_FALSE(conversation.UnderWay());
    EXPECT_TRUE(conversation.finished());
    EXPECT_FALSE(conversation.Done());
    EXPECT_EQ(conversation.Problem(), c.problem);
    EXPECT_EQ(conversation.FieldText(), c.text);
    EXPECT_EQ(conversation.FieldWrites(), c.writes);
    // Nothing more is read once it failed, and a second failure changes nothing.
    conversation.Receive(kGreeting);
    conversation.Failed(Failure::kStopped);
    EXPECT_EQ(conversation.Problem(), c.problem);
    EXPECT_EQ(conversation.FieldText(), c.text);
  }

  // A look-up that ended with the goodbye keeps its result whatever comes after.
  DictConversation finished;
  finished.Start("pear");
  finished.Connected();
  finished.Receive(kGreeting + onePear + "221 bye\r\n");
  finished.Failed(Failure::kClosed);
  EXPECT_TRUE(finished.Done());
  EXPECT_EQ(finished.Problem(), "");
  EXPECT_EQ(finished.FieldText(), "Here is what pear means...\r" + pearText);
  // A default-constructed conversation is not under way; Start is what makes UnderWay true.
  EXPECT_FALSE(DictConversation().UnderWay());
}

// Plain words, including non-ASCII ones such as "café", are sent bare. An apostrophe, a double
// quote or a backslash puts the word in double quotes, and quotes and backslashes inside it are
// escaped with a backslash: say"hi" becomes "say\"hi\"".
TEST(DictConversation, DefineCommandQuotesWordsThatAreNotAtoms) {
  struct {
    std::string word;
    std::string command;
  } cases[] = {
      {"apple", "DEFINE ! apple\r\n"},
      {"caf\u00e9", "DEFINE ! caf\u00e9\r\n"},
      {"don't", "DEFINE ! \"don't\"\r\n"},
      {"say\"hi\"", "DEFINE ! \"say\\\"hi\\\"\"\r\n"},
      {"back\\slash", "DEFINE ! \"back\\\\slash\"\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(DictConversation::DefineCommand(c.word), c.command) << c.word;
}

// Heading and status lines are dropped, and so is any line made of a lone dot. Doubled leading
// dots, ". ", empty lines and text lines that start like 250 or 151 are all kept as sent. The
// result is framed by kSep and ends in a carriage return.
TEST(DictConversation, FormatNicelyKeepsEveryDefinitionLine) {
  struct {
    const char* name;
    std::string block;
    std::string text;
  } cases[] = {
      {"heading, text, status", "151 \"a\" db \"D\"\r\nline\r\n.\r\n250 ok\r\n", kSep + "line\r" + kSep + "\r"},
      {"status-like and heading-like text lines stay",
       "151 \"a\" db \"D\"\r\n250 grams\r\n151 words\r\n.\r\n250 ok\r\n",
       kSep + "250 grams\r151 words\r" + kSep + "\r"},
      {"a 250 line after an earlier terminator is text", "151 h\r\nx\r\n.\r\n250 is text\r\n.\r\n250 ok\r\n",
       kSep + "x\r250 is text\r" + kSep + "\r"},
      {"only a lone dot is dropped", "151 h\r\n..\r\n. \r\n.\r\n250 ok\r\n", kSep + "..\r. \r" + kSep + "\r"},
      {"empty lines stay", "151 h\r\n\r\nx\r\n.\r\n250 ok\r\n", kSep + "\rx\r" + kSep + "\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(DictConversation::formatNicely(c.block), c.text) << c.name;
}

}  // namespace

namespace {

// A reply too long for the text area keeps its beginning and ends with a line that says the
// rest was cut; the heading still goes above it. A long reply with breaks is cut only at the
// total ceiling.
TEST(DictConversationLongReplies, ARepliesTextIsHeldToTheRuleForTextFromOutside) {
  // The longest run without a break that OutsideText allows. The third case builds a line just
  // under this run so that it must not be cut.
  const size_t run = fw::OutsideText::kMaxUnbrokenCharacters;
  const std::string cut = std::string("\r") + DictConversation::kCutLine + "\r";
  std::string words;
  while (words.size() < 600000) words += "word ";
  const struct {
    const char* what;
    std::string line;
    bool cut;
  } cases[] = {
      {"600 KB without a space", std::string(600000, 'x'), true},
      {"600 KB of words", words, true},
      {"a word at the ceiling", "a " + std::string(run - 1, 'x'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DictConversation conversation;
    conversation.Start("pear");
    // No Connected call is made; the whole exchange arrives in one Receive and must still end
    // Done.
    conversation.Receive(kGreeting + "150 1 definitions retrieved\r\n151 \"pear\" words \"Test words\"\r\n" + c.line +
                         "\r\n.\r\n250 ok\r\n221 bye\r\n");
    const std::string& text = conversation.FieldText();
    EXPECT_TRUE(conversation.Done());
    // The heading and the first separator stay at the very start, even when the end of the reply
    // is cut.
    EXPECT_EQ(text.rfind("Here is what pear means...\r" + kSep, 0), 0u);
    // Fit reports no cut when run on the result, showing the text already keeps within
    // OutsideText's limits.
    EXPECT_FALSE(fw::OutsideText::Fit(text).cut);
    // The size check comes first, so the suffix comparison never starts before the beginning of a
    // shorter text.
    const bool endsCut = text.size() >= cut.size() && text.compare(text.size() - cut.size(), cut.size(), cut) == 0;
    EXPECT_EQ(endsCut, c.cut);
    if (!c.cut) {
      // When nothing is cut, the long line appears whole, followed by its carriage return.
      EXPECT_NE(text.find(c.line + "\r"), std::string::npos);
    }
  }
}

}  // namespace
