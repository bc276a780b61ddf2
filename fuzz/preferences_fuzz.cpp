// Fuzz target: the preferences file as it comes from the user's folder. The bytes go through
// the line reader and the positional parser; whatever they are, the record the program
// would save (Format) must read back as the same record, so a save never changes settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "framework/TextInputStream.h"

namespace {
pd::PDPreferences ParseText(const std::string& text) {
  auto in = fw::TextInputStream::FromString(text);
  std::vector<fw::String> lines;
  for (int i = 0; i < pd::PreferencesFile::kLineCount; ++i) lines.push_back(in->ReadLine());
  return pd::PreferencesFile::Parse(lines);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const pd::PDPreferences prefs = ParseText(text);
  const std::string saved = pd::PreferencesFile::Format(prefs);
  if (!(ParseText(saved) == prefs)) std::abort();
  // A saved file always has exactly its 18 lines.
  size_t lineEnds = 0;
  for (char c : saved) lineEnds += c == '\n';
  if (lineEnds != static_cast<size_t>(pd::PreferencesFile::kLineCount)) std::abort();
  return 0;
}
