// The one reader of files that come from outside the program (a settings file, a document,
// a picture in the user's folders; a file a child or another program may have replaced):
// without following a symbolic link, without blocking on a FIFO or a device, regular files
// only, at most a cap the caller gives. Every failure comes back with its kind and a short
// reason for the user; a file that cannot be read is never mistaken for an empty one.
#pragma once

#include <cstddef>

#include "framework/Types.h"

namespace fw {

class OutsideFolder;

class OutsideFileReader {
 public:
  enum class Outcome {
    Read,     // `text` holds the whole file (possibly empty)
    Missing,  // nothing at all bears the name
    Failed,   // something bears the name but cannot be read as a file: see `problem`
  };
  // What kept the file from being read, for callers that word it their own way.
  enum class Problem {
    kNone,          // read
    kMissing,       // nothing bears the name
    kInvalidName,   // empty, or holds a NUL byte
    kLink,          // a symbolic link (never followed)
    kFolder,        // a folder
    kNotRegular,    // a FIFO, a device, a socket
    kTooLarge,      // more than the cap
    kSystem,        // the system refused the open or a read: see `error`
    kOtherOwner,    // Trust::kOwnerOnly: another user's file
    kOpenToOthers,  // Trust::kOwnerOnly: others may write it, and that could not be undone
  };
  // Whose file the caller will take.
  enum class Trust {
    kAnyone,
    // A file that decides what the program allows (the settings with the parent password):
    // it must be the user's own or root's (kOtherOwner otherwise, "it belongs to another
    // user"). One that group or others may write is made the owner's alone (0600) on the
    // opened file before it is read (kOpenToOthers, "other users may change it", when the
    // system refuses).
    kOwnerOnly,
  };
  struct Result {
    Outcome outcome = Outcome::Failed;
    Problem problem = Problem::kSystem;
    int error = 0;  // errno when kSystem
    String text;
    // Why it failed, in words for the user: "it is a folder", "it is a symbolic link",
    // "it is not a regular file", "it is larger than 64 KiB", or the system's error text
    // ("Permission denied", "Input/output error"), "it belongs to another user", "other users
    // may change it".
    String reason;
  };

  // Reads the file at `path`. A file larger than `maxBytes` fails. The call never waits for a
  // writer; a signal that interrupts the open or a read starts that call again.
  static Result Read(const String& path, size_t maxBytes, Trust trust = Trust::kAnyone);
  // Reads the file `name` of the open `folder` the same way (a name with "/" is the caller's
  // to refuse). A folder that is not open fails with its own error.
  static Result ReadIn(const OutsideFolder& folder, const String& name, size_t maxBytes);
  // The first `bytes` bytes of the file at `path` (all of it when it is shorter), checked as Read
  // checks it, whatever its length: for a look at a header without reading what follows it.
  static Result ReadStart(const String& path, size_t bytes);
};

}  // namespace fw
