// Makes a folder refuse new entries for one scope: the immutable flag where the process may
// set it (root ignores permission bits), otherwise its write permission removed. Locked()
// says whether it worked (tests skip when the file system allows neither).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

class LockedFolder {
 public:
  explicit LockedFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (::geteuid() == 0) {
      immutable_ = SetImmutable(true);
      locked_ = immutable_;
    } else {
      locked_ = ::chmod(folder.c_str(), 0555) == 0;
    }
  }
  ~LockedFolder() {
    if (immutable_) {
      SetImmutable(false);
    } else {
      ::chmod(folder_.c_str(), 0755);
    }
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  bool Locked() const { return locked_; }

 private:
  bool SetImmutable(bool on) const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = false;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path folder_;
  bool immutable_ = false;
  bool locked_ = false;
};

}  // namespace testing_support
