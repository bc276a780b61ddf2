// Framework-private: an open file descriptor, closed when the object goes, with the
// read and write loops that every file class needs (EINTR and short transfers handled).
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

  // open(2) with O_CLOEXEC added; an invalid object when it fails.
  static PosixFile Open(const String& path, int flags, mode_t mode = 0666);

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
  // Reads up to `size` bytes at `offset`; returns how many, -1 on error.
  ssize_t ReadAt(char* data, size_t size, int64_t offset);
  // The file's length, -1 on error.
  int64_t Size() const;

 private:
  int fd_ = -1;
};

}  // namespace fw
