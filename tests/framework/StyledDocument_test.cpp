/*
 * Checks fw::StyledDocument: the text form Serialize writes, a round trip through Parse, the
 * joining of runs in Append, the refusal of anything but a well-formed document, the cap on the
 * number of runs with the reason Parse reports, and FitForScreen cutting an over-long word that
 * spans several runs. Tests build runs with MakeRun and either Append them or push them straight
 * into runs when joining must not happen.
 */
#include "framework/StyledDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/OutsideText.h"

namespace {

// Builds a run field by field; b, i and u are bold, italic and underline in that order.
fw::StyledRun MakeRun(const std::string& text, const std::string& font, int size, bool b, bool i, bool u,
                      fw::Color color) {
  fw::StyledRun r;
  r.text = text;
  r.font = font;
  r.size = size;
  r.bold = b;
  r.italic = i;
  r.underline = u;
  r.color = color;
  return r;
}

// Each run is a line of font length, size, style letters ("-" for none), six hex digits of colour
// and text length, then the font name and text with nothing between and a closing newline. Traced:
// "System" is 6 bytes, "Hi " is 3; the second font name is 13 bytes, "bu" is bold and underline,
// (255, 0, 16) is FF0010, and "there\r" is 6 bytes.
TEST(StyledDocument, WritesTheDocumentedForm) {
  fw::StyledDocument doc;
  doc.Append(MakeRun("Hi ", "System", 14, false, false, false, fw::Color(0, 0, 0)));
  doc.Append(MakeRun("there\r", "Comic Sans MS", 18, true, false, true, fw::Color(255, 0, 16)));
  EXPECT_EQ(doc.Serialize(),
            "PippadoonStyledText 1\n"
            "6 14 - 000000 3\nSystemHi \n"
            "13 18 bu FF0010 6\nComic Sans MSthere\r\n");
}

TEST(StyledDocument, RoundTripKeepsRunsTextAndLineEnds) {
  fw::StyledDocument doc;
  // Escaped non-ASCII bytes, carriage returns and newlines inside runs, and markup must all come
  // back unchanged in text and style.
  doc.Append(MakeRun("plain \xe2\x9c\x93\r", "System", 14, false, false, false, fw::Color(0, 0, 0)));
  doc.Append(MakeRun("all\rthree", "Verdana", 100, true, true, true, fw::Color(1, 2, 3)));
  doc.Append(MakeRun("<b>not markup</b>\n", "Verdana", 8, false, true, false, fw::Color(255, 255, 255)));
  auto back = fw::StyledDocument::Parse(doc.Serialize());
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->runs.size(), doc.runs.size());
  for (size_t i = 0; i < doc.runs.size(); ++i) {
    EXPECT_EQ(back->runs[i].text, doc.runs[i].text);
    EXPECT_TRUE(back->runs[i].SameStyle(doc.runs[i])) << i;
  }
  // PlainText joins the run texts with nothing between them.
  EXPECT_EQ(back->PlainText(), "plain \xe2\x9c\x93\rall\rthree<b>not markup</b>\n");
}

// The empty run is dropped, so "a" and "b", which share one style, join into "ab"; "c" differs in
// boldness and stays a second run.
TEST(StyledDocument, AppendJoinsRunsOfOneStyleAndDropsEmptyOnes) {
  fw::StyledDocument doc;
  doc.Append(MakeRun("a", "System", 12, false, false, false, fw::Color()));
  doc.Append(MakeRun("", "Verdana", 12, false, false, false, fw::Color()));
  doc.Append(MakeRun("b", "System", 12, false, false, false, fw::Color()));
  doc.Append(MakeRun("c", "System", 12, true, false, false, fw::Color()));
  ASSERT_EQ(doc.runs.size(), 2u);
  EXPECT_EQ(doc.runs[0].text, "ab");
}

TEST(StyledDocument, AnythingButItsOwnFormIsRefused) {
  const std::string head = "PippadoonStyledText 1\n";
  struct Row {
    const char* why;
    std::string data;
  };
  // Counts are checked against the data that follows them, the byte after a run's text must be a
  // newline, style letters must come in bold, italic, underline order, and a count too large for
  // any integer is refused.
  const Row rows[] = {
      {"plain text", "Once upon a time"},
      {"markup", "<html><body><b>x</b></body></html>"},
      {"another version", "PippadoonStyledText 2\n"},
      {"text shorter than its count", head + "6 14 - 000000 9\nSystemHi \n"},
      {"font count past the end", head + "99 14 - 000000 3\nSystemHi \n"},
      {"missing run terminator", head + "6 14 - 000000 3\nSystemHi X"},
      {"size zero", head + "6 0 - 000000 3\nSystemHi \n"},
      {"negative count", head + "-6 14 - 000000 3\nSystemHi \n"},
      {"unknown style letter", head + "6 14 bx 000000 3\nSystemHi \n"},
      {"styles out of order", head + "6 14 ub 000000 3\nSystemHi \n"},
      {"colour not hexadecimal", head + "6 14 - 00GG00 3\nSystemHi \n"},
      {"short colour", head + "6 14 - 0000 3\nSystemHi \n"},
      {"huge count", head + "6 14 - 000000 99999999999999999999\nSystemHi \n"},
      {"header only cut", "PippadoonStyledText"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_FALSE(fw::StyledDocument::Parse(r.data).has_value());
  }
  // A header alone reads as a document with no runs, so an empty document is told apart from a
  // refused one.
  auto empty = fw::StyledDocument::Parse(head);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->runs.empty());
}

}  // namespace

namespace {

// A document of `runs` runs of `text`, the boldness taking turns so that no two runs join.
std::string ManyRuns(size_t runs, const std::string& text) {
  // The runs go straight into runs, not through Append, and alternate their boldness so that none
  // join and the count stays exactly runs.
  fw::StyledDocument doc;
  for (size_t i = 0; i < runs; ++i) {
    doc.runs.push_back(MakeRun(text, "System", 12, i % 2 == 0, false, false, fw::Color(0, 0, 0)));
  }
  return doc.Serialize();
}

// Parse reports through its optional second argument why it refused. Exactly kMaxRuns runs read,
// one more is refused as too many, and junk after a full cap's worth of runs is reported as not
// styled text rather than as too many runs.
TEST(StyledDocument, RefusesMoreRunsThanTheCapAndSaysSo) {
  using Refusal = fw::StyledDocument::Refusal;
  struct Case {
    const char* what;
    std::string data;
    bool reads;
    Refusal why;
  };
  const size_t cap = fw::StyledDocument::kMaxRuns;
  const Case cases[] = {
      {"runs at the cap", ManyRuns(cap, "a"), true, Refusal::kNone},
      {"one run past the cap", ManyRuns(cap + 1, "a"), false, Refusal::kTooManyRuns},
      {"the 200,000 one-letter runs of a hostile file", ManyRuns(200000, "a"), false, Refusal::kTooManyRuns},
      {"plain text", "Dear diary", false, Refusal::kNotStyledText},
      {"damaged after the cap's worth of runs", ManyRuns(cap, "a") + "x", false, Refusal::kNotStyledText},
  };
  for (const Case& c : cases) {
    // Starts at kNone so that kNone, which is expected when a document reads, holds whether or not
    // Parse writes it.
    Refusal why = Refusal::kNone;
    const auto doc = fw::StyledDocument::Parse(c.data, &why);
    EXPECT_EQ(doc.has_value(), c.reads) << c.what;
    EXPECT_EQ(why, c.why) << c.what;
    if (doc) {
      // Only the case at the cap reads, so its run count must be the cap exactly.
      EXPECT_EQ(doc->runs.size(), cap) << c.what;
    }
  }
}

// kMaxUnbrokenCharacters limits an unbroken word counted across run boundaries as one text. Two
// halves make a word no longer than the ceiling and stay; adding "yz" in a third run goes past it,
// so the cut falls before "yz" and every later run is dropped. A cut landing exactly at a run's
// start removes that run rather than leaving it empty.
TEST(StyledDocument, FitForScreenCutsAcrossRunsAsOneText) {
  const size_t run = fw::OutsideText::kMaxUnbrokenCharacters;
  struct Case {
    const char* what;
    std::vector<std::string> runs;
    bool cut;
    std::vector<std::string> kept;
  };
  const std::string half(run / 2, 'x');
  const Case cases[] = {
      {"short runs stay", {"Once ", "upon ", "a time"}, false, {"Once ", "upon ", "a time"}},
      {"a word over two runs at the ceiling", {"ab " + half, half, " end"}, false, {"ab " + half, half, " end"}},
      {"a word over three runs past the ceiling", {half, half, "yz", " end"}, true, {half, half}},
      {"a word past the ceiling inside a run", {"ab ", half + half + "yz end", "more"}, true, {"ab ", half + half}},
      {"the cut at a run's start drops it", {std::string(run, 'x'), "y", "z"}, true, {std::string(run, 'x')}},
  };
  for (const Case& c : cases) {
    fw::StyledDocument doc;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      // Each run gets its own size, 12 plus its index, so no two runs share a style and the check
      // on size shows each kept run kept its own.
      doc.runs.push_back(MakeRun(c.runs[i], "System", 12 + static_cast<int>(i), false, false, false, {}));
    }
    EXPECT_EQ(doc.FitForScreen(), c.cut) << c.what;
    ASSERT_EQ(doc.runs.size(), c.kept.size()) << c.what;
    for (size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_EQ(doc.runs[i].text, c.kept[i]) << c.what << ", run " << i;
      EXPECT_EQ(doc.runs[i].size, 12 + static_cast<int>(i)) << c.what << ": the runs keep their styles";
    }
  }
}

}  // namespace
