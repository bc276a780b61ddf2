// The one rule for text that comes from outside the program (a writing or a note read from the
// disk, a dictionary server's reply) before it is laid out on screen: the same two ceilings
// that hold typing and pasting in a multi-line or styled field (EditFieldWidget), so that no
// file and no server can hold the event loop up longer than a child's own typing could.
//
//   - at most kMaxCharacters characters (code points) in all;
//   - no run of more than kMaxUnbrokenCharacters characters without a break (a space, a tab
//     or a line end; no-break spaces join): the toolkit lays out such a run in time that grows
//     with its square, while text with breaks lays out in linear time.
//
// Text that keeps to both stays byte for byte as it is. Other text keeps its longest beginning
// that does: everything from the first character that would pass a ceiling is cut off, and
// the caller says so on screen (the file or the reply itself stays as it was).
//
// Characters are counted as the toolkit will count them at most: UTF-8 is decoded, and every
// byte of a malformed sequence counts as a character of its own (the toolkit shows each as a
// replacement character at most). A cut never splits a well-formed sequence.
//
// For text held in pieces (the runs of a styled text), Take measures one piece after another
// as if they were one text.
#pragma once

#include <cstddef>
#include <string_view>

#include "framework/Types.h"

namespace fw {

class OutsideText {
 public:
  static constexpr size_t kMaxCharacters = 200000;
  static constexpr size_t kMaxUnbrokenCharacters = 20000;

  struct Fitted {
    String text;
    bool cut = false;  // something was cut off
  };

  // The text as the rule lets it on screen. `maxCharacters` (at most kMaxCharacters) leaves room
  // for what the caller adds itself.
  static Fitted Fit(std::string_view text, size_t maxCharacters = kMaxCharacters);

  explicit OutsideText(size_t maxCharacters = kMaxCharacters);
  // How many leading bytes of `piece` may follow the pieces taken before; after the first piece
  // that is cut, every further piece gets 0.
  size_t Take(std::string_view piece);
  bool Cut() const { return cut_; }

  // Where the toolkit may break a line.
  static bool IsBreak(char32_t c);

 private:
  size_t maxCharacters_;
  size_t characters_ = 0;
  size_t run_ = 0;
  bool cut_ = false;
};

}  // namespace fw
