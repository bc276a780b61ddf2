#include "framework/OutsideFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "framework/OutsideFolder.h"
#include "framework/PosixFile.h"

namespace fw {
namespace {

// Every byte written, flushed to the disk and the descriptor closed without an error: only
// then has the file its content for sure.
bool WriteWhole(PosixFile& file, const String& bytes) {
  const bool written = file.WriteAll(bytes) && ::fsync(file.Fd()) == 0;
  return file.Close() && written;
}

}  // namespace

bool OutsideFileWriter::Replace(const String& path, const String& bytes, int mode) {
  if (path.empty() || path.back() == '/' || path.find('\0') != String::npos) return false;
  const size_t slash = path.rfind('/');
  const String folder = slash == String::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const String name = slash == String::npos ? path : path.substr(slash + 1);

  // A hidden name in the same folder: rename only replaces atomically within one file
  // system, and folder listings skip names that start with ".". mkostemp creates it with
  // O_EXCL under a name no one has.
  String temp = folder + "/." + name + ".XXXXXX";
  PosixFile file(::mkostemp(temp.data(), O_CLOEXEC));
  if (!file.IsOpen()) return false;
  const bool written = ::fchmod(file.Fd(), static_cast<mode_t>(mode & 07777)) == 0 && WriteWhole(file, bytes);
  file.Close();
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  PosixFile dir = PosixFile::Open(folder, O_RDONLY | O_DIRECTORY);
  if (dir.IsOpen()) ::fsync(dir.Fd());
  return true;
}

OutsideFileWriter::Created OutsideFileWriter::CreateIn(const OutsideFolder& folder, const String& name,
                                                       const String& bytes, int mode) {
  if (!folder.IsOpen() || name.empty()) return Created::kFailed;
  PosixFile file = PosixFile::OpenAt(folder.Fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                                     static_cast<mode_t>(mode & 07777));
  if (!file.IsOpen()) return errno == EEXIST ? Created::kExists : Created::kFailed;
  if (!WriteWhole(file, bytes)) {
    folder.Remove(name);
    return Created::kFailed;
  }
  return Created::kWritten;
}

}  // namespace fw
