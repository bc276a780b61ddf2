// The dictionary's word filter: which typed words the panel refuses before any look-up, and
// with which message. The tests run in this order and the first that applies answers:
//   1. the whole text is one of the 106 words of the list, ignoring letter case:
//      "Sorry, this word is not allowed." (a listed word inside a longer one passes);
//   2. a space, or any control character (C0 or C1, carriage return, tab and line feed
//      included) or DEL: "No spaces allowed." (nothing that could end or split the command
//      line ever reaches the server);
//   3. the empty text: "Type a word.";
//   4. a word too long for one DICT command line: "Sorry, this word is too long." (the child
//      can shorten it; nothing about the word itself is refused).
// A word that passes answers "".
#pragma once

#include <vector>

#include "framework/Types.h"

namespace pd {

struct DictWordFilter {
  static constexpr const char* kNotAllowed = "Sorry, this word is not allowed.";
  static constexpr const char* kNoSpaces = "No spaces allowed.";
  static constexpr const char* kTypeAWord = "Type a word.";
  static constexpr const char* kTooLong = "Sorry, this word is too long.";
  static constexpr const char* kNotConnected = "Not connected to Internet.";

  // The message refusing `word`, or "" when it may be looked up.
  static fw::String Refusal(const fw::String& word);
  // The listed words, lower case, in the program's order.
  static const std::vector<fw::String>& Words();
};

}  // namespace pd
