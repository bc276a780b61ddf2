// The rule for text from outside: what it keeps of texts at, below and past its two ceilings,
// how it counts characters (UTF-8, malformed bytes, no-break spaces) and that the pieces of a
// text are measured as one.
#include "framework/OutsideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fw::OutsideText;

constexpr size_t kTotal = OutsideText::kMaxCharacters;
constexpr size_t kRun = OutsideText::kMaxUnbrokenCharacters;

std::string Times(const std::string& piece, size_t n) {
  std::string s;
  s.reserve(piece.size() * n);
  for (size_t i = 0; i < n; ++i) s += piece;
  return s;
}

// Words of nine letters and a space: no run comes near the run ceiling.
std::string Words(size_t characters) { return Times("abcdefghi ", characters / 10); }

TEST(OutsideText, KeepsTheLongestBeginningThatKeepsToBothCeilings) {
  struct Case {
    const char* what;
    std::string text;
    size_t keptBytes;
  };
  const std::string run(kRun, 'x');
  const std::string fox = "\xF0\x9F\xA6\x8A";  // one character of four bytes
  const Case cases[] = {
      {"empty", "", 0},
      {"a short sentence", "The cat sat on the mat.\r", 24},
      {"a run at the ceiling", run, kRun},
      {"a run one past the ceiling", run + "y", kRun},
      {"a run past the ceiling, then words", "ab " + run + "yz words after", 3 + kRun},
      {"runs at the ceiling between breaks", run + " " + run + "\r" + run + "\t" + run,
       4 * kRun + 3},
      {"a no-break space joins", run.substr(1) + "\xC2\xA0" + "x", kRun + 1},
      {"an ideographic space breaks", run + "\xE3\x80\x80" + run, 2 * kRun + 3},
      {"a run of four-byte characters", Times(fox, kRun + 5), 4 * kRun},
      {"words at the total ceiling", Words(kTotal), kTotal},
      {"words past the total ceiling", Words(kTotal + 100), kTotal},
      {"line ends only, past the total ceiling", std::string(kTotal + 1, '\r'), kTotal},
      {"malformed bytes count one each", std::string(kRun + 1, '\x80'), kRun},
      {"a lead byte cut short counts one", std::string(kRun - 1, 'x') + "\xE2\x82" + "x", kRun},
  };
  for (const Case& c : cases) {
    const OutsideText::Fitted fitted = OutsideText::Fit(c.text);
    EXPECT_EQ(fitted.text.size(), c.keptBytes) << c.what;
    EXPECT_EQ(fitted.cut, c.keptBytes < c.text.size()) << c.what;
    EXPECT_EQ(fitted.text, c.text.substr(0, c.keptBytes)) << c.what;
  }
}

TEST(OutsideText, ACallerLeavesItselfRoomBelowTheTotal) {
  EXPECT_EQ(OutsideText::Fit(Words(1000), 500).text.size(), 500u);
  EXPECT_FALSE(OutsideText::Fit(Words(500), 500).cut);
  // Never above the ceiling typing has.
  EXPECT_EQ(OutsideText::Fit(Words(kTotal + 10), kTotal * 2).text.size(), kTotal);
}

TEST(OutsideText, MeasuresPiecesAsOneText) {
  // A run split over two pieces is one run; after the cut nothing more is taken.
  OutsideText rule;
  EXPECT_EQ(rule.Take(std::string(kRun - 10, 'a')), kRun - 10);
  EXPECT_FALSE(rule.Cut());
  EXPECT_EQ(rule.Take(std::string(20, 'b')), 10u);
  EXPECT_TRUE(rule.Cut());
  EXPECT_EQ(rule.Take("more words"), 0u);

  OutsideText broken;
  EXPECT_EQ(broken.Take(std::string(kRun, 'a') + " "), kRun + 1);
  EXPECT_EQ(broken.Take(std::string(kRun, 'b')), kRun);
  EXPECT_FALSE(broken.Cut());
}

TEST(OutsideText, BreaksAreTheToolkitsWhiteSpaceWithoutNoBreakSpaces) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u2003', U'\u2028', U'\u3000'}) {
    EXPECT_TRUE(OutsideText::IsBreak(c)) << static_cast<unsigned>(c);
  }
  for (char32_t c : {U'a', U'\u00A0', U'\u2007', U'\u202F', U'\u200B', U'-', U'\uFFFD'}) {
    EXPECT_FALSE(OutsideText::IsBreak(c)) << static_cast<unsigned>(c);
  }
}

}  // namespace
