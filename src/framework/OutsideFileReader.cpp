#include "framework/OutsideFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/PosixFile.h"

namespace fw {
namespace {

String SizeText(size_t bytes) {
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

OutsideFileReader::Result Failure(String reason) {
  OutsideFileReader::Result r;
  r.outcome = OutsideFileReader::Outcome::Failed;
  r.reason = std::move(reason);
  return r;
}

String ErrorText(int error) {
  return std::strerror(error);
}

}  // namespace

OutsideFileReader::Result OutsideFileReader::Read(const String& path, size_t maxBytes) {
  if (path.empty() || path.find('\0') != String::npos) return Failure("the name is not valid");
  // O_NONBLOCK: opening a FIFO does not wait for a writer; O_NOFOLLOW: a link is refused
  // (ELOOP) rather than followed to /dev/zero or another user's file; O_NOCTTY: a terminal
  // never becomes ours. No retry on EINTR: a signal ends the attempt.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      Result r;
      r.outcome = Outcome::Missing;
      return r;
    }
    if (error == ELOOP) return Failure("it is a symbolic link");
    return Failure(ErrorText(error));
  }
  PosixFile file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Failure(ErrorText(errno));
  if (S_ISDIR(st.st_mode)) return Failure("it is a folder");
  if (!S_ISREG(st.st_mode)) return Failure("it is not a regular file");
  const String tooLarge = "it is larger than " + SizeText(maxBytes);
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return Failure(tooLarge);

  // The size fstat gave may be stale (the file grows while it is read, or a /proc file says
  // 0): read until the end, one byte past the cap at most.
  Result r;
  r.outcome = Outcome::Read;
  r.text.resize(maxBytes + 1);
  size_t done = 0;
  while (done < r.text.size()) {
    const ssize_t n = ::read(fd, r.text.data() + done, r.text.size() - done);
    if (n < 0) return Failure(ErrorText(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done > maxBytes) return Failure(tooLarge);
  r.text.resize(done);
  return r;
}

}  // namespace fw
