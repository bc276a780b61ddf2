#include "app/PreferencesFileReader.h"

#include <vector>

#include "app/PreferencesFile.h"
#include "framework/OutsideFileReader.h"
#include "framework/TextInputStream.h"

namespace pd {

PreferencesFileReader::Result PreferencesFileReader::Read(const fw::String& path) {
  Result result;
  // The file holds the parent password: another user's file is refused, and one that others
  // may write is made the user's alone before it is read.
  const fw::OutsideFileReader::Result file =
      fw::OutsideFileReader::Read(path, kMaxBytes, fw::OutsideFileReader::Trust::kOwnerOnly);
  switch (file.outcome) {
    case fw::OutsideFileReader::Outcome::Missing:
      result.outcome = Outcome::Missing;
      return result;
    case fw::OutsideFileReader::Outcome::Failed:
      result.outcome = Outcome::Failed;
      result.message = FailureMessage(path, file.reason);
      return result;
    case fw::OutsideFileReader::Outcome::Read:
      break;
  }
  // Positional: a line the file lacks reads as an empty line; lines after the last are
  // never read.
  auto in = fw::TextInputStream::FromString(file.text);
  std::vector<fw::String> lines;
  for (int i = 0; i < PreferencesFile::kLineCount; ++i) lines.push_back(in->ReadLine());
  result.outcome = Outcome::Read;
  result.prefs = PreferencesFile::Parse(lines);
  return result;
}

fw::String PreferencesFileReader::FailureMessage(const fw::String& path, const fw::String& reason) {
  return "Pippadoon cannot read its settings file \"" + path + "\": " + reason +
         ". Pippadoon stops so that the parents' settings are not lost. Please check the file, then "
         "start Pippadoon again.";
}

}  // namespace pd
