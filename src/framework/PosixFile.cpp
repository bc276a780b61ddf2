/*
 * Wraps one POSIX file descriptor held by the object (a move hands it over, Release gives it up),
 * with opening, closing, and read and write loops. The loops retry calls interrupted by signals
 * and continue after short transfers. Failures are reported through errno, a false result or, for
 * ReadUpTo, the error number.
 */
#include "framework/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace fw {

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

PosixFile PosixFile::Open(const String& path, int flags, mode_t mode) {
  return OpenAt(AT_FDCWD, path, flags, mode);
}

PosixFile PosixFile::OpenAt(int folderFd, const String& name, int flags, mode_t mode) {
  // c_str would cut the name at an embedded NUL, so such names fail with EINVAL.
  if (name.find('\0') != String::npos) {
    errno = EINVAL;
    return PosixFile();
  }
  int fd;
  do {
    // O_CLOEXEC is always added; a failed open leaves fd -1 and errno set.
    fd = ::openat(folderFd, name.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return PosixFile(fd);
}

int PosixFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool PosixFile::Close() {
  if (fd_ < 0) return true;
  // Linux closes the descriptor even when close reports EINTR: never retry.
  const bool ok = ::close(fd_) == 0;
  fd_ = -1;
  return ok;
}

bool PosixFile::WriteAll(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool PosixFile::WriteAllAt(const char* data, size_t size, int64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd_, data, size, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

bool PosixFile::ReadToEnd(String* out) {
  return ReadUpTo(out, std::numeric_limits<size_t>::max() - 1) == 0;
}

int PosixFile::ReadUpTo(String* out, size_t limit, size_t expected) {
  constexpr size_t kChunk = 64 * 1024;
  const size_t start = out->size();
  // stop allows one byte past limit, so a caller can tell a longer file from one of exactly limit
  // bytes; the min and the - 1 keep stop within max_size.
  const size_t stop = start + std::min(limit, out->max_size() - start - 1) + 1;
  size_t done = start;
  while (done < stop) {
    if (done == out->size()) {
      // Room for what the file claims plus one byte to see its end, then doubling.
      const size_t want = done == start ? std::max(expected + 1, kChunk) : std::max(done - start, kChunk);
      out->resize(done + std::min(want, stop - done));
    }
    const ssize_t n = ::read(fd_, out->data() + done, out->size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      out->resize(done);
      // On an error, out keeps the bytes read so far and the errno value is returned.
      return error;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out->resize(done);
  return 0;
}

ssize_t PosixFile::ReadAt(char* data, size_t size, int64_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n =
        ::pread(fd_, data + done, size - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A read error returns -1 and drops the count already read; end of file returns a short
      // count.
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int64_t PosixFile::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace fw
