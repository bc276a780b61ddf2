/*
 * Turns the preferences record into the file's text and back. Reading and writing use one table of
 * switch keys and record fields, so both handle the switch lines in the same order. Format writes
 * the welcome message and the password, each made a single line, then one "key=TRUE" or
 * "key=FALSE" line per table row. Parse reads the same positions back.
 */
#include "app/PreferencesFile.h"

namespace pd {

const fw::String PreferencesFile::kFileName = "org.pippadoon.desktop.prefs";

namespace {

// One switch line: its key and the field it holds. The key is not always the field's name,
// and lines 15 to 17 do not follow the record's field order.
struct SwitchLine {
  const char* key;
  bool PDPreferences::*field;
};

const SwitchLine kSwitches[] = {
    {"writeEnabled", &PDPreferences::writeEnabled},
    {"drawEnabled", &PDPreferences::drawEnabled},
    {"paintEnabled", &PDPreferences::paintEnabled},
    {"musicEnabled", &PDPreferences::musicEnabled},
    {"gamesEnabled", &PDPreferences::gamesEnabled},
    {"calculatorEnabled", &PDPreferences::calculatorEnabled},
    {"dictionaryEnabled", &PDPreferences::dictionaryEnabled},
    {"allowPrinting", &PDPreferences::allowPrinting},
    {"soundEnabled", &PDPreferences::soundEnabled},
    {"startupAutomatically", &PDPreferences::startupAutomatically},
    {"speechHints", &PDPreferences::speechHints},
    {"flashcards", &PDPreferences::flashcardsEnabled},
    {"kidCursor", &PDPreferences::KidFriendlyCursor},
    {"useStandardSecurity", &PDPreferences::UseStandardSecurity},
    {"useEnhancedSecurity", &PDPreferences::UseEnhancedSecurity},
    {"cameraEnabled", &PDPreferences::cameraEnabled},
};
// Sixteen switch rows plus the welcome and password lines make the 18 lines; adding a row without
// raising kLineCount stops the build.
static_assert(std::size(kSwitches) + 2 == PreferencesFile::kLineCount);

fw::String OneLine(const fw::String& text) {
  fw::String out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += ' ';
      // A CR directly followed by LF counts as one line end: "a\r\nb" becomes "a b", while
      // "a\n\rb" becomes "a  b" with two spaces.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

PDPreferences PreferencesFile::Parse(const std::vector<fw::String>& lines) {
  auto line = [&lines](size_t index) { return index < lines.size() ? lines[index] : fw::String(); };
  PDPreferences prefs;
  prefs.childName = line(0);
  prefs.parentPassword = line(1);
  size_t index = 2;
  for (const SwitchLine& s : kSwitches) {
    // Only the text of the key followed by "=TRUE" sets the field; "=FALSE", the empty line a
    // short file yields, or any other text leaves it false.
    prefs.*s.field = line(index++) == fw::String(s.key) + "=TRUE";
  }
  return prefs;
}

fw::String PreferencesFile::Format(const PDPreferences& prefs) {
  fw::String text = OneLine(prefs.childName) + "\n" + OneLine(prefs.parentPassword) + "\n";
  for (const SwitchLine& s : kSwitches) {
    text += fw::String(s.key) + (prefs.*s.field ? "=TRUE" : "=FALSE") + "\n";
  }
  return text;
}

const std::vector<fw::String>& PreferencesFile::SwitchKeys() {
  static const std::vector<fw::String> keys = [] {
    std::vector<fw::String> k;
    for (const SwitchLine& s : kSwitches) k.emplace_back(s.key);
    return k;
  }();
  return keys;
}

}  // namespace pd
