/*
 * Decides whether a typed word may be sent to the dictionary look-up, and returns the message that
 * refuses it or an empty string. Refusal runs its tests in a fixed order, so a word that fails
 * several gets the first message. The order is: the listed words, compared with fw::TextEquals;
 * bytes that are spaces or control characters; the empty text; and DictConversation's check that
 * the word fits one command line.
 */
#include "accessories/DictWordFilter.h"

#include "accessories/DictConversation.h"
#include "framework/Text.h"

namespace pd {
namespace {

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes C2 80 to C2 9F in UTF-8).
bool HasSpaceOrControl(const fw::String& word) {
  // Scans bytes, not characters. An ASCII control or space is one byte at or below 0x20. A C1
  // control is the lead byte 0xC2 followed by 0x80..0x9F. Every other multi-byte UTF-8 sequence
  // passes, such as é (C3 A9) or C2 A0.
  for (size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (c <= 0x20 || c == 0x7F) return true;
    // The bound check keeps a lone 0xC2 at the very end from reading past the string; such a
    // trailing byte passes.
    if (c == 0xC2 && i + 1 < word.size()) {
      const auto next = static_cast<unsigned char>(word[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

const std::vector<fw::String>& DictWordFilter::Words() {
  // A function-local static is built once on the first call and shared by every later call. It is
  // returned by reference, so Refusal does not copy the list on each call.
  static const std::vector<fw::String> words = {
      "fuck",        "fucker",      "fucks",        "shit",         "shits",       "damn",        "crap",
      "sex",         "sexuality",   "sexually",     "dick",         "dicks",       "penis",       "vagina",
      "vaginas",     "cunt",        "cunts",        "pussy",        "pussies",     "ass",         "asses",
      "asshole",     "assholes",    "whore",        "whores",       "prostitute",  "prostitutes", "nigger",
      "niggers",     "beaner",      "beaners",      "tits",         "porn",        "porno",       "pornography",
      "sexual",      "sexy",        "anal",         "bitch",        "bitches",     "bondage",     "boob",
      "boobs",       "boner",       "butt",         "butts",        "clit",        "clitoris",    "crotch",
      "condom",      "dildo",       "dildos",       "ejaculate",    "ejaculation", "erotic",      "erotica",
      "fag",         "fags",        "homo",         "horney",       "hookers",     "hooters",     "incest",
      "intercourse", "marijuana",   "drugs",        "masterbate",   "masturbate",  "masturbation", "masturbating",
      "molest",      "molesting",   "orgy",         "orgasm",       "panties",     "penetration", "playboy",
      "pervert",     "perverted",   "pimp",         "piss",         "pissed",      "queer",       "rape",
      "rectum",      "smut",        "sodomy",       "stripper",     "strippers",   "stripping",   "striptease",
      "sperm",       "cum",         "testicle",     "testicles",    "vibrator",    "virgin",      "virgins",
      "virginity",   "dogging",     "dogger",       "anus",         "bukake",      "bukkake",     "hustler",
      "foreplay"};
  return words;
}

fw::String DictWordFilter::Refusal(const fw::String& word) {
  for (const fw::String& listed : Words()) {
    // Whole-text comparison comes first, so a listed word gets this message even when it would
    // also fail a later test.
    if (fw::TextEquals(word, listed)) return kNotAllowed;
  }
  if (HasSpaceOrControl(word)) return kNoSpaces;
  // Reached only after the control test, which returns false for an empty string, so the empty
  // text gets this message rather than the spaces one.
  if (word.empty()) return kTypeAWord;
  if (!DictConversation::FitsCommandLine(word)) return kTooLong;
  // An empty String means the word passes; callers test the result with empty().
  return {};
}

}  // namespace pd
