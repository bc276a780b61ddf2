#include "framework/OutsideFileWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/OutsideFolder.h"
#include "framework/PosixFile.h"

namespace fw {
namespace {

// The letters of a temporary name's last part, as mkstemp uses them.
constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kNameLetterCount = sizeof kNameLetters - 1;
constexpr size_t kSuffixLength = 6;

std::function<void(const String&)>& BeforeNaming() {
  static std::function<void(const String&)> hook;
  return hook;
}

bool& NamingByLink() {
  static bool byLink = false;
  return byLink;
}

// True when the open file `fd` is still what bears `name` in the folder.
bool StillNamed(int folderFd, const String& name, int fd) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Every byte written, flushed to the disk and the descriptor closed without an error: only
// then has the file its content for sure.
bool WriteWhole(PosixFile& file, const String& bytes) {
  const bool written = file.WriteAll(bytes) && ::fsync(file.Fd()) == 0;
  return file.Close() && written;
}

// Six letters or digits no one can guess; the system's random source, else the clock.
String RandomSuffix() {
  unsigned char random[kSuffixLength] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long mix =
        static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(::getpid()) << 16);
    for (unsigned char& c : random) {
      mix = mix * 6364136223846793005ul + 1442695040888963407ul;
      c = static_cast<unsigned char>(mix >> 33);
    }
  }
  String suffix;
  for (unsigned char c : random) suffix += kNameLetters[c % kNameLetterCount];
  return suffix;
}

// A temporary file being written, with the lock that tells another start of the program not
// to take it away: the lock belongs to the open file, so it lasts while `held` is open, also
// after `file` is closed to check the write, and it goes with the process.
struct Temporary {
  PosixFile file;
  PosixFile held;
  String name;
};

// A new hidden file ".<stem>.XXXXXX" of the folder, made with exclusive create and never
// through a link, locked before anything is written. Between the create and the lock a
// start-up clean-up may find the file unlocked and remove it: a name that no longer leads to
// the locked file is given up for another one, so the file written is always one the
// clean-up leaves alone. Not open (errno set) when no file could be made.
Temporary CreateTemporary(int folderFd, const String& stem, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temporary t;
    t.name = "." + stem + "." + RandomSuffix();
    t.file = PosixFile::OpenAt(folderFd, t.name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (!t.file.IsOpen()) {
      if (errno == EEXIST) continue;
      return Temporary();
    }
    // A clean-up that holds the lock is about to remove the file: it is left to it. A file
    // system without locks is written as it is (its clean-up leaves everything).
    if (::flock(t.file.Fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
    if (!StillNamed(folderFd, t.name, t.file.Fd())) continue;
    t.held = PosixFile(::fcntl(t.file.Fd(), F_DUPFD_CLOEXEC, 0));
    if (!t.held.IsOpen()) {
      const int error = errno;
      ::unlinkat(folderFd, t.name.c_str(), 0);
      errno = error;
      return Temporary();
    }
    return t;
  }
  errno = EEXIST;
  return Temporary();
}

// Start-up's clean-up of one leftover: opened without following a link and without blocking,
// a regular file only, and removed only when it takes the lock, that is when no running writer
// holds it (this one holds it meanwhile, so a writer that starts on the file now gives it up).
// Where the lock cannot be had at all, the file stays: it may be another start's save.
bool RemoveUnheld(int folderFd, const String& name) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  PosixFile file = PosixFile::OpenAt(folderFd, name, O_RDONLY | flags);
  // The lock needs an open file, not reading: a file the user may only write will do.
  if (!file.IsOpen() && errno == EACCES) file = PosixFile::OpenAt(folderFd, name, O_WRONLY | flags);
  struct stat st {};
  if (!file.IsOpen() || ::fstat(file.Fd(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (::flock(file.Fd(), LOCK_EX | LOCK_NB) != 0) return false;
  return StillNamed(folderFd, name, file.Fd()) && ::unlinkat(folderFd, name.c_str(), 0) == 0;
}

// Gives the complete file `temp` the name `name` unless something bears that name: a rename
// that replaces nothing, or, where the file system has none, a second link and the temporary
// name removed. 0, or the error (EEXIST when the name is taken).
int NameWithoutReplacing(int folderFd, const String& temp, const String& name) {
  if (!NamingByLink()) {
    if (::renameat2(folderFd, temp.c_str(), folderFd, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  }
  if (::linkat(folderFd, temp.c_str(), folderFd, name.c_str(), 0) != 0) return errno;
  // The document has its name; a temporary name that stays is taken away at the next start.
  ::unlinkat(folderFd, temp.c_str(), 0);
  return 0;
}

bool IsTemporaryName(const String& entry, const String& stem) {
  const String start = "." + stem + ".";
  if (entry.size() != start.size() + kSuffixLength || entry.compare(0, start.size(), start) != 0)
    return false;
  for (size_t i = start.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

}  // namespace

bool OutsideFileWriter::Replace(const String& path, const String& bytes, int mode) {
  if (path.empty() || path.back() == '/' || path.find('\0') != String::npos) return false;
  const size_t slash = path.rfind('/');
  const String folder = slash == String::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const String name = slash == String::npos ? path : path.substr(slash + 1);

  // A hidden name in the same folder: rename only replaces atomically within one file
  // system, and folder listings skip names that start with ".". The folder is opened once
  // (O_PATH: naming needs no reading) so the temporary file and the rename are in one place.
  PosixFile dirPath = PosixFile::Open(folder, O_PATH | O_DIRECTORY);
  if (!dirPath.IsOpen()) return false;
  Temporary temp = CreateTemporary(dirPath.Fd(), name, 0600);
  if (!temp.file.IsOpen()) return false;
  const bool written =
      ::fchmod(temp.file.Fd(), static_cast<mode_t>(mode & 07777)) == 0 && WriteWhole(temp.file, bytes);
  temp.file.Close();
  if (written && BeforeNaming()) BeforeNaming()(name);
  if (!written || ::renameat(dirPath.Fd(), temp.name.c_str(), dirPath.Fd(), name.c_str()) != 0) {
    ::unlinkat(dirPath.Fd(), temp.name.c_str(), 0);
    return false;
  }
  temp.held.Close();
  // Make the rename itself durable.
  PosixFile dir = PosixFile::Open(folder, O_RDONLY | O_DIRECTORY);
  if (dir.IsOpen()) ::fsync(dir.Fd());
  return true;
}

OutsideFileWriter::Created OutsideFileWriter::CreateIn(const OutsideFolder& folder, const String& name,
                                                       const String& bytes, int mode) {
  if (!folder.IsOpen() || name.empty() || name.find('\0') != String::npos) return Created::kFailed;
  // A name already used is answered before anything is written.
  struct stat st {};
  if (::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return Created::kExists;

  Temporary temp = CreateTemporary(folder.Fd(), kNewFileStem, static_cast<mode_t>(mode & 07777));
  if (!temp.file.IsOpen()) return Created::kFailed;
  if (!WriteWhole(temp.file, bytes)) {
    folder.Remove(temp.name);
    return Created::kFailed;
  }
  if (BeforeNaming()) BeforeNaming()(name);
  const int error = NameWithoutReplacing(folder.Fd(), temp.name, name);
  if (error != 0) {
    folder.Remove(temp.name);
    return error == EEXIST ? Created::kExists : Created::kFailed;
  }
  temp.held.Close();
  // Make the new name itself durable: without this a power cut could lose the folder's entry
  // of a document whose bytes are safe on the disk.
  ::fsync(folder.Fd());
  return Created::kWritten;
}

int OutsideFileWriter::RemoveTemporaries(const OutsideFolder& folder, const String& stem) {
  if (!folder.IsOpen() || stem.empty()) return 0;
  int removed = 0;
  // Matching names only; the folder's other entries are not even looked at.
  const auto names = folder.Names([&](const String& entry) { return IsTemporaryName(entry, stem); }, 10000);
  for (const String& entry : names) {
    // Only a regular file is opened: a FIFO or a device is not even touched.
    if (folder.IsRegularFile(entry) && RemoveUnheld(folder.Fd(), entry)) ++removed;
  }
  return removed;
}

void OutsideFileWriter::SetBeforeNamingForTest(std::function<void(const String& name)> hook) {
  BeforeNaming() = std::move(hook);
}

void OutsideFileWriter::SetNamingByLinkForTest(bool byLink) {
  NamingByLink() = byLink;
}

}  // namespace fw
