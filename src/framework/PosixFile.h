// Framework-private: an open file descriptor, closed when the object goes, with the
// open, read and write loops that every file class needs. This is the one place where an
// interrupted call (EINTR) is started again and a short transfer is continued.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "framework/Types.h"

namespace fw {

class PosixFile {
 public:
  PosixFile() = default;
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() { Close(); }
  PosixFile(PosixFile&& other) noexcept : fd_(other.Release()) {}
  PosixFile& operator=(PosixFile&& other) noexcept;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  // open(2) with O_CLOEXEC added; an invalid object when it fails, with errno set.
  static PosixFile Open(const String& path, int flags, mode_t mode = 0666);
  // openat(2) relative to the open folder `folderFd`, likewise.
  static PosixFile OpenAt(int folderFd, const String& name, int flags, mode_t mode = 0666);

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  int Release();
  bool Close();  // true when closing reported no error (or nothing was open)

  // Writes all of `data`; false on any error.
  bool WriteAll(const char* data, size_t size);
  bool WriteAll(const String& data) { return WriteAll(data.data(), data.size()); }
  // Writes all of `data` at `offset` without moving the file position.
  bool WriteAllAt(const char* data, size_t size, int64_t offset);
  // Reads from the current position to the end into `out`; false on error.
  bool ReadToEnd(String* out);
  // Appends to `out` from the current position until the end of the file or until more than
  // `limit` bytes were read (then `limit` + 1 were), whichever comes first. `expected` (the
  // size the file claims) only sizes the first buffer: a file may hold more or less. 0 when
  // it read to the end or past the limit, else the error (errno) of the failed read.
  int ReadUpTo(String* out, size_t limit, size_t expected = 0);
  // Reads up to `size` bytes at `offset`; returns how many, -1 on error.
  ssize_t ReadAt(char* data, size_t size, int64_t offset);
  // The file's length, -1 on error.
  int64_t Size() const;

 private:
  int fd_ = -1;
};

}  // namespace fw
