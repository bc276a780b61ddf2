#include "framework/OutsideFileWriter.h"

#include <fcntl.h>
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

// A new hidden file ".<stem>.XXXXXX" of the folder, made with exclusive create and never
// through a link; `temp` receives its name.
PosixFile CreateTemporary(int folderFd, const String& stem, mode_t mode, String* temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = "." + stem + "." + RandomSuffix();
    PosixFile file = PosixFile::OpenAt(folderFd, *temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (file.IsOpen() || errno != EEXIST) return file;
  }
  errno = EEXIST;
  return PosixFile();
}

// Gives the complete file `temp` the name `name` unless something bears that name: a rename
// that replaces nothing, or, where the file system has none, a second link and the temporary
// name removed. 0, or the error (EEXIST when the name is taken).
int NameWithoutReplacing(int folderFd, const String& temp, const String& name) {
  if (::renameat2(folderFd, temp.c_str(), folderFd, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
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
  if (!folder.IsOpen() || name.empty() || name.find('\0') != String::npos) return Created::kFailed;
  // A name already used is answered before anything is written.
  struct stat st {};
  if (::fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return Created::kExists;

  String temp;
  PosixFile file = CreateTemporary(folder.Fd(), kNewFileStem, static_cast<mode_t>(mode & 07777), &temp);
  if (!file.IsOpen()) return Created::kFailed;
  if (!WriteWhole(file, bytes)) {
    folder.Remove(temp);
    return Created::kFailed;
  }
  if (BeforeNaming()) BeforeNaming()(name);
  const int error = NameWithoutReplacing(folder.Fd(), temp, name);
  if (error != 0) {
    folder.Remove(temp);
    return error == EEXIST ? Created::kExists : Created::kFailed;
  }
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
    if (folder.IsRegularFile(entry) && folder.Remove(entry)) ++removed;
  }
  return removed;
}

void OutsideFileWriter::SetBeforeNamingForTest(std::function<void(const String& name)> hook) {
  BeforeNaming() = std::move(hook);
}

}  // namespace fw
