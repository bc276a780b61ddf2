// Reads a small file that comes from outside the program (a settings file in the user's
// folders, a file a child or another program may have replaced): without following a
// symbolic link, without blocking on a FIFO or a device, regular files only, at most a given
// number of bytes. Every failure comes back with a short reason for the user; a file that
// cannot be read is never mistaken for an empty one.
#pragma once

#include <cstddef>

#include "framework/Types.h"

namespace fw {

class OutsideFileReader {
 public:
  enum class Outcome {
    Read,     // `text` holds the whole file (possibly empty)
    Missing,  // nothing at all bears the name
    Failed,   // something bears the name but cannot be read as a file: see `reason`
  };
  struct Result {
    Outcome outcome = Outcome::Failed;
    String text;
    // Why it failed, in words for the user: "it is a folder", "it is a symbolic link",
    // "it is not a regular file", "it is larger than 64 KiB", or the system's error text
    // ("Permission denied", "Input/output error").
    String reason;
  };

  // Reads the file at `path`. A file larger than `maxBytes` fails. The call never waits for a
  // writer, and a signal that interrupts it makes it fail rather than start again, so a
  // termination request is never held up here.
  static Result Read(const String& path, size_t maxBytes);
};

}  // namespace fw
