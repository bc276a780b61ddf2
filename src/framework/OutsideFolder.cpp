/*
 * Opens a folder's descriptor once and answers listing, type and removal questions through it,
 * each by a name relative to that descriptor; a folder that failed to open keeps its errno, and
 * every method then answers empty or false.
 */
#include "framework/OutsideFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "framework/PosixFile.h"

namespace fw {

OutsideFolder::OutsideFolder(const String& path) {
  PosixFile folder = PosixFile::Open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  // errno is kept before anything else can overwrite it.
  error_ = folder.IsOpen() ? 0 : errno;
  // The descriptor, or -1, moves to fd_, so the PosixFile no longer closes it.
  fd_ = folder.Release();
}

OutsideFolder::~OutsideFolder() {
  PosixFile(fd_).Close();
}

std::vector<String> OutsideFolder::Names(const std::function<bool(const String&)>& keep, size_t maxNames) const {
  std::vector<String> names;
  if (fd_ < 0) return names;
  // A second descriptor for the listing: closedir closes it, and its position is its own.
  const int dupFd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (dupFd < 0) return names;
  DIR* dir = ::fdopendir(dupFd);
  if (dir == nullptr) {
    ::close(dupFd);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent* entry = ::readdir(dir)) {
    String name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (keep(name)) names.push_back(std::move(name));
    if (names.size() >= maxNames) break;
  }
  ::closedir(dir);
  return names;
}

bool OutsideFolder::IsRegularFile(const String& name) const {
  struct stat st {};
  // A name holding NUL would be cut short by c_str, so a different entry would be examined.
  return fd_ >= 0 && name.find('\0') == String::npos &&
         ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool OutsideFolder::Remove(const String& name) const {
  // unlinkat without AT_REMOVEDIR never removes a folder.
  return fd_ >= 0 && name.find('\0') == String::npos && ::unlinkat(fd_, name.c_str(), 0) == 0;
}

}  // namespace fw
