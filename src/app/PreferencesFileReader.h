// Reads the preferences file from the user's configuration folder. The file is outside
// input: it may be missing (a first start), or something that cannot be read as the
// settings (a folder, a FIFO, a link, a file the user may not read, one far too large, one
// that belongs to another user than the user or root, who could have put their own parent
// password in it). A file of the user's that group or others may write is first made the
// user's alone (0600), and refused when it cannot be. Only a missing file means "no settings
// yet"; every other failure is reported, so that start-up can stop instead of running with
// empty settings (an empty parent password) and later writing them over the parent's file.
#pragma once

#include <cstddef>

#include "app/PDPreferences.h"

namespace pd {

class PreferencesFileReader {
 public:
  // Settings files are a few hundred bytes; anything beyond this is not one.
  static constexpr size_t kMaxBytes = 64 * 1024;

  enum class Outcome { Read, Missing, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    PDPreferences prefs;   // filled when Read (an empty file gives the empty record)
    fw::String message;    // when Failed: the message for the user, naming file and reason
  };

  static Result Read(const fw::String& path);

  // The message shown when the file at `path` exists but cannot be read, for `reason`.
  static fw::String FailureMessage(const fw::String& path, const fw::String& reason);
};

}  // namespace pd
