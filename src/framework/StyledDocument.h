// Styled text as runs of characters that share one style, and the string form in which a
// styled text field saves and loads it. The string form is this program's own and holds no
// markup: nothing in it is ever interpreted beyond the fields below.
//
//   PippadoonStyledText 1\n
//   then, per run:  <font bytes> <size> <style> <RRGGBB> <text bytes>\n<font><text>\n
//
// Numbers are decimal; <style> is "-" or some of "b", "i", "u" in that order (bold, italic,
// underline); <RRGGBB> is the text colour in hexadecimal; <font> and <text> are UTF-8 of the
// given byte counts. Line ends in the text are single carriage returns, as everywhere the
// program sees text.
#pragma once

#include <optional>
#include <vector>

#include "framework/Types.h"

namespace fw {

struct StyledRun {
  String text;
  String font;
  int size = 12;  // pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color;

  bool SameStyle(const StyledRun& o) const {
    return font == o.font && size == o.size && bold == o.bold && italic == o.italic &&
           underline == o.underline && color == o.color;
  }
};

class StyledDocument {
 public:
  // More runs than this are no styled text of this program: every run becomes a piece of its
  // own in the toolkit's text, whose layout grows slower with each one (bench/outside_input_bench).
  // A child changing the style by hand letter after letter stays far below it.
  static constexpr size_t kMaxRuns = 20000;

  enum class Refusal {
    kNone,
    kNotStyledText,  // not of the form above (a plain text, a damaged or a foreign file)
    kTooManyRuns,    // more than kMaxRuns runs
  };

  std::vector<StyledRun> runs;

  // Appends text in a style, joining it to the last run when that has the same style.
  void Append(const StyledRun& run);
  String PlainText() const;

  String Serialize() const;
  // The document a string of the form above holds; nothing when the string is anything else
  // or holds more than kMaxRuns runs (reading stops there); `why` then says which.
  static std::optional<StyledDocument> Parse(const String& data, Refusal* why = nullptr);

  // Holds the text to the rule for text from outside (OutsideText) before it is shown: runs
  // past the cut are dropped, the run at the cut is shortened. True when something was cut.
  bool FitForScreen();
};

}  // namespace fw
