// Replacing a file's content all at once: readers and a crash see either the old
// content or the new one, never a mix or an empty file.
#pragma once

#include "framework/Types.h"

namespace fw {

class AtomicFile {
 public:
  // Writes `bytes` to a temporary file in the same folder with permissions `mode`
  // (e.g. 0600), flushes it to the disk, renames it over `path` and flushes the folder.
  // On any failure the temporary file is removed, `path` keeps its old content, and
  // the answer is false. A symbolic link at `path` is replaced, not followed.
  static bool WriteAtomically(const String& path, const String& bytes, int mode);
};

}  // namespace fw
