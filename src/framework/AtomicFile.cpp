#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "framework/PosixFile.h"

namespace fw {

bool AtomicFile::WriteAtomically(const String& path, const String& bytes, int mode) {
  if (path.empty() || path.back() == '/' || path.find('\0') != String::npos) return false;
  const size_t slash = path.rfind('/');
  const String folder = slash == String::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const String name = slash == String::npos ? path : path.substr(slash + 1);

  // A hidden name in the same folder: rename only replaces atomically within one file
  // system, and folder listings skip names that start with ".".
  String temp = folder + "/." + name + ".XXXXXX";
  PosixFile file(::mkostemp(temp.data(), O_CLOEXEC));
  if (!file.IsOpen()) return false;
  const bool written = ::fchmod(file.Fd(), static_cast<mode_t>(mode & 07777)) == 0 && file.WriteAll(bytes) &&
                       ::fsync(file.Fd()) == 0;
  if (!file.Close() || !written || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  PosixFile dir = PosixFile::Open(folder, O_RDONLY | O_DIRECTORY);
  if (dir.IsOpen()) ::fsync(dir.Fd());
  return true;
}

}  // namespace fw
