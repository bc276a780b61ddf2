#include "framework/OutsideFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "framework/OutsideFolder.h"
#include "framework/PosixFile.h"

namespace fw {
namespace {

using Problem = OutsideFileReader::Problem;

String SizeText(size_t bytes) {
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

OutsideFileReader::Result Failure(Problem problem, String reason, int error = 0) {
  OutsideFileReader::Result r;
  r.outcome = problem == Problem::kMissing ? OutsideFileReader::Outcome::Missing : OutsideFileReader::Outcome::Failed;
  r.problem = problem;
  r.error = error;
  r.reason = std::move(reason);
  return r;
}

OutsideFileReader::Result SystemFailure(int error) {
  if (error == ENOENT) return Failure(Problem::kMissing, "");
  return Failure(Problem::kSystem, std::strerror(error), error);
}

// Trust::kOwnerOnly: another user's file is refused; one that group or others may write is
// made the owner's alone first, so what is read next is what only the owner could write.
// The failure, or nothing when the file may be read.
std::optional<OutsideFileReader::Result> Vet(const PosixFile& file, const struct stat& st) {
  if (st.st_uid != ::geteuid() && st.st_uid != 0)
    return Failure(Problem::kOtherOwner, "it belongs to another user");
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return std::nullopt;
  if (::fchmod(file.Fd(), S_IRUSR | S_IWUSR) != 0) {
    return Failure(Problem::kOpenToOthers, "other users may change it", errno);
  }
  return std::nullopt;
}

// Whether a file longer than the cap fails or gives its first bytes.
enum class Length { kWholeOrFail, kStartOnly };

OutsideFileReader::Result ReadAt(int folderFd, const String& name, size_t maxBytes,
                                 OutsideFileReader::Trust trust = OutsideFileReader::Trust::kAnyone,
                                 Length length = Length::kWholeOrFail) {
  if (name.empty() || name.find('\0') != String::npos) return Failure(Problem::kInvalidName, "the name is not valid");
  // O_NONBLOCK: opening a FIFO does not wait for a writer; O_NOFOLLOW: a link is refused
  // (ELOOP) rather than followed to /dev/zero or another user's file; O_NOCTTY: a terminal
  // never becomes ours.
  PosixFile file = PosixFile::OpenAt(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) {
    const int error = errno;
    if (error == ELOOP) return Failure(Problem::kLink, "it is a symbolic link");
    return SystemFailure(error);
  }
  // The checks concern the file that was opened, not whatever bears the name by now.
  struct stat st {};
  if (::fstat(file.Fd(), &st) != 0) return SystemFailure(errno);
  if (S_ISDIR(st.st_mode)) return Failure(Problem::kFolder, "it is a folder");
  if (!S_ISREG(st.st_mode)) return Failure(Problem::kNotRegular, "it is not a regular file");
  const auto tooLarge = [maxBytes] { return Failure(Problem::kTooLarge, "it is larger than " + SizeText(maxBytes)); };
  const bool startOnly = length == Length::kStartOnly;
  if (st.st_size < 0 || (!startOnly && static_cast<unsigned long long>(st.st_size) > maxBytes)) return tooLarge();
  if (trust == OutsideFileReader::Trust::kOwnerOnly) {
    if (auto refused = Vet(file, st)) return *refused;
  }

  // The size fstat gave may be stale (the file grows while it is read, or a /proc file says
  // 0): read until the end, one byte past the cap at most.
  OutsideFileReader::Result r;
  const size_t expected = std::min(static_cast<size_t>(st.st_size), maxBytes);
  if (const int error = file.ReadUpTo(&r.text, maxBytes, expected)) return SystemFailure(error);
  if (r.text.size() > maxBytes) {
    if (!startOnly) return tooLarge();
    r.text.resize(maxBytes);
  }
  r.outcome = OutsideFileReader::Outcome::Read;
  r.problem = Problem::kNone;
  return r;
}

}  // namespace

OutsideFileReader::Result OutsideFileReader::Read(const String& path, size_t maxBytes, Trust trust) {
  return ReadAt(AT_FDCWD, path, maxBytes, trust);
}

OutsideFileReader::Result OutsideFileReader::ReadStart(const String& path, size_t bytes) {
  return ReadAt(AT_FDCWD, path, bytes, Trust::kAnyone, Length::kStartOnly);
}

OutsideFileReader::Result OutsideFileReader::ReadIn(const OutsideFolder& folder, const String& name,
                                                    size_t maxBytes) {
  if (!folder.IsOpen()) return SystemFailure(folder.Error());
  return ReadAt(folder.Fd(), name, maxBytes);
}

}  // namespace fw
