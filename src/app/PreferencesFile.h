// The text of the preferences file, without any file access: 18 lines, each ended by a line
// end. Line 1 is the welcome message, line 2 the stored parent password (its hash), lines 3
// to 18 one switch each as "key=TRUE" or "key=FALSE" in a fixed order. The reader is
// positional: a value comes from its line number alone, and a switch is true only when its
// whole line is exactly its TRUE form.
#pragma once

#include <vector>

#include "app/PDPreferences.h"

namespace pd {

class PreferencesFile {
 public:
  // The file name inside the user's configuration folder.
  static const fw::String kFileName;
  static constexpr int kLineCount = 18;

  // Fills every field of a record from the file's lines (line ends removed). Lines the file
  // lacks read as empty; lines after the 18th are ignored.
  static PDPreferences Parse(const std::vector<fw::String>& lines);

  // The file's text for `prefs`, each line ended by "\n". A line end inside the welcome
  // message or the password would shift every following line, so each one (CR, LF or CR LF)
  // is written as a space.
  static fw::String Format(const PDPreferences& prefs);

  // The key of each switch line, in file order (lines 3 to 18).
  static const std::vector<fw::String>& SwitchKeys();
};

}  // namespace pd
