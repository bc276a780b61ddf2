// The one writer of files in the user's folders. Both ways write their bytes to a new hidden
// temporary file of the target's folder (exclusive create, never through a link), write every
// byte, flush it to the disk and check the close, and only then give it its name; on any
// failure the temporary file is removed, so nothing half-written ever bears a real name.
//   - Replace puts new content at a path all at once: readers and a crash see either the old
//     content or the new one, never a mix or an empty file (settings, pictures).
//   - CreateIn makes a new file in an open folder and never replaces anything (documents): a
//     crash in the middle leaves no file under the name, only a hidden temporary one.
// A program killed in the middle of a write leaves its temporary file behind; start-up takes
// those away with RemoveTemporaries. A running write holds a lock on its temporary file from
// before its first byte until the file has its name or is gone, and the lock goes with the
// process: the clean-up of a second start of the program on the same home leaves it alone.
#pragma once

#include <functional>

#include "framework/Types.h"

namespace fw {

class OutsideFolder;

class OutsideFileWriter {
 public:
  // Writes `bytes` to a new hidden temporary file in the same folder (".<name>.XXXXXX") with
  // permissions `mode` (e.g. 0600; the umask does not apply), flushes it, renames it over
  // `path` and flushes the folder. On any failure the temporary file is removed, `path` keeps
  // its old content, and the answer is false. A symbolic link at `path` is replaced, not
  // followed.
  static bool Replace(const String& path, const String& bytes, int mode);

  enum class Created {
    kWritten,  // the file is there, complete and flushed
    kExists,   // something already bears the name; nothing changed
    kFailed,   // the folder or the write failed; nothing is left
  };
  // Makes the file `name` in `folder` (permissions `mode` less the umask) with `bytes`: they go
  // to a hidden temporary file (".<kNewFileStem>.XXXXXX"), which is flushed and then given the
  // name without replacing anything, and the folder is flushed. Whatever bears the name by
  // then, also when it came meanwhile, stays and the answer is kExists (a name with "/" is the
  // caller's to refuse).
  static Created CreateIn(const OutsideFolder& folder, const String& name, const String& bytes, int mode = 0666);

  // The stem of CreateIn's temporary names.
  static constexpr const char* kNewFileStem = "org.pippadoon.desktop.new";

  // Removes the temporary files a write of this writer left in `folder` when the program was
  // killed in the middle of it: regular files named "." + `stem` + "." and six letters or
  // digits, where `stem` is the name of a file written by Replace or kNewFileStem, that no
  // running write holds (see above). Nothing else is touched: no other name, no link (itself
  // or its target), no folder. Returns how many went.
  static int RemoveTemporaries(const OutsideFolder& folder, const String& stem);

  // Called by CreateIn and Replace with the name just before they give the complete temporary
  // file its name; nullptr for none. Lets a test make something take the name at that moment,
  // or hold a write there.
  static void SetBeforeNamingForTest(std::function<void(const String& name)> hook);
  // True: CreateIn names its file as it does where the file system has no rename that
  // replaces nothing (a second link, then the temporary name removed).
  static void SetNamingByLinkForTest(bool byLink);
};

}  // namespace fw
