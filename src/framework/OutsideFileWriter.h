// The one writer of files in the user's folders. Both ways make their file by exclusive
// create (never through a link, never over something already there), write every byte,
// flush it to the disk and check the close; on any failure the file they made is removed,
// so nothing half-written is ever left behind.
//   - Replace puts new content at a path all at once: readers and a crash see either the old
//     content or the new one, never a mix or an empty file (settings, pictures).
//   - CreateIn makes a new file in an open folder and never replaces anything (documents).
#pragma once

#include "framework/Types.h"

namespace fw {

class OutsideFolder;

class OutsideFileWriter {
 public:
  // Writes `bytes` to a new hidden temporary file in the same folder with permissions `mode`
  // (e.g. 0600; the umask does not apply), flushes it, renames it over `path` and flushes the
  // folder. On any failure the temporary file is removed, `path` keeps its old content, and
  // the answer is false. A symbolic link at `path` is replaced, not followed.
  static bool Replace(const String& path, const String& bytes, int mode);

  enum class Created {
    kWritten,  // the file is there, complete and flushed
    kExists,   // something already bears the name; nothing changed
    kFailed,   // the folder or the write failed; nothing is left
  };
  // Makes the file `name` in `folder` with exclusive create (permissions `mode` less the
  // umask) and writes `bytes` to it (a name with "/" is the caller's to refuse).
  static Created CreateIn(const OutsideFolder& folder, const String& name, const String& bytes, int mode = 0666);
};

}  // namespace fw
