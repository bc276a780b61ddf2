#include "accessories/DictWordFilter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using pd::DictWordFilter;

std::string Repeated(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST(DictWordFilter, ListHoldsTheProgramsWordsOnce) {
  const auto& words = DictWordFilter::Words();
  EXPECT_EQ(words.size(), 106u);
  EXPECT_EQ(std::set<fw::String>(words.begin(), words.end()).size(), words.size());
  EXPECT_EQ(words.front(), "fuck");
  EXPECT_EQ(words.back(), "foreplay");
}

TEST(DictWordFilter, RefusesWithTheFirstMessageThatApplies) {
  const std::string kNotAllowed = DictWordFilter::kNotAllowed;
  const std::string kNoSpaces = DictWordFilter::kNoSpaces;
  const std::string kTypeAWord = DictWordFilter::kTypeAWord;
  const std::string kTooLong = "Sorry, this word is too long.";
  struct Case {
    std::string word;
    std::string message;
  } cases[] = {
      // Listed words in any letter case, compared as the whole text.
      {"sex", kNotAllowed},
      {"Sex", kNotAllowed},
      {"SEX", kNotAllowed},
      {"bUkKaKe", kNotAllowed},
      {"foreplay", kNotAllowed},
      // A listed word inside a longer one is looked up.
      {"sexes", ""},
      {"Essex", ""},
      {"assess", ""},
      {"apple", ""},
      {"don't", ""},
      {"caf\u00e9", ""},
      {"back\\slash", ""},
      {"say\"hi\"", ""},
      // Spaces and control characters: the whole-text list test comes first, so a listed
      // word with a space is refused for the space.
      {"sex ", kNoSpaces},
      {" ", kNoSpaces},
      {"two words", kNoSpaces},
      {"word\r", kNoSpaces},
      {"wo\trd", kNoSpaces},
      {"word\n", kNoSpaces},
      {std::string("wo\0rd", 5), kNoSpaces},
      {"word\x7f", kNoSpaces},
      {"word\x1b[2J", kNoSpaces},
      {"word\u0085", kNoSpaces},
      {"word\u009b", kNoSpaces},
      // Empty.
      {"", kTypeAWord},
      // Longer than a DICT command line allows (1024 bytes with "DEFINE ! " and CR LF).
      // Only the length is wrong, so the message says so.
      {std::string(5000, 'a'), kTooLong},
      {std::string(2000, 'a'), kTooLong},
      {std::string(1013, 'a'), ""},
      {std::string(1014, 'a'), kTooLong},
      {std::string(1011, 'a') + "'", kTooLong},  // quoted: two bytes more
      {std::string(1010, 'a') + "'", ""},
      {Repeated("\u00e9", 507), kTooLong},  // 507 letters, but 1014 bytes
      {Repeated("\u00e9", 506) + "a", ""},
      // A long word that also breaks an earlier rule gets that rule's message.
      {std::string(5000, 'a') + " ", kNoSpaces},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DictWordFilter::Refusal(c.word), c.message) << "word \"" << c.word.substr(0, 40) << "\"";
  }
}

}  // namespace
