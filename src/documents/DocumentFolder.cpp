#include "documents/DocumentFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/App.h"
#include "documents/DocumentName.h"
#include "documents/DocumentOrder.h"
#include "framework/FolderItem.h"
#include "framework/Text.h"

namespace pd {
namespace {

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Hands the descriptor over (to fdopendir, or to an explicit close that is checked).
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The folder itself, never through a symbolic link at its own name.
Fd OpenFolder(const fw::String& path) {
  return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Names of every entry of the open folder except "." and ".."; `keep` decides per entry.
template <class Keep>
std::vector<fw::String> Entries(int folderFd, Keep keep) {
  std::vector<fw::String> names;
  int dupFd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
  if (dupFd < 0) return names;
  DIR* dir = ::fdopendir(dupFd);
  if (dir == nullptr) {
    ::close(dupFd);
    return names;
  }
  ::rewinddir(dir);
  while (dirent* entry = ::readdir(dir)) {
    fw::String name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (keep(name)) names.push_back(name);
    if (names.size() >= DocumentFolder::kMaxListed) break;
  }
  ::closedir(dir);
  return names;
}

bool IsRegularFileAt(int folderFd, const fw::String& name) {
  struct stat st {};
  return ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool UsedIn(int folderFd, const fw::String& name) {
  return !Entries(folderFd, [&](const fw::String& entry) { return fw::TextEquals(entry, name); }).empty();
}

bool WriteAll(int fd, const fw::String& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A new, empty file made by exclusive create: kWritten when it was made.
DocumentFolder::Saved Reserve(int folderFd, const fw::String& name, Fd& file) {
  if (UsedIn(folderFd, name)) return DocumentFolder::Saved::kNameUsed;
  file.reset(::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (file.ok()) return DocumentFolder::Saved::kWritten;
  return errno == EEXIST ? DocumentFolder::Saved::kNameUsed : DocumentFolder::Saved::kFailed;
}

}  // namespace

std::optional<DocumentFolder> DocumentFolder::OfKind(DocumentKind kind) {
  const App* app = App::Instance();
  if (app == nullptr || app->docsFolder == nullptr) return std::nullopt;
  return DocumentFolder(app->docsFolder->Path() + "/" + KindRow(kind).folder);
}

std::vector<fw::String> DocumentFolder::List() const {
  Fd folder = OpenFolder(path_);
  if (!folder.ok()) return {};
  std::vector<fw::String> names = Entries(folder.get(), [&](const fw::String& name) {
    return name.front() != '.' && IsRegularFileAt(folder.get(), name);
  });
  std::sort(names.begin(), names.end(), DocumentOrder::Before);
  return names;
}

bool DocumentFolder::Exists() const {
  return OpenFolder(path_).ok();
}

bool DocumentFolder::NameUsed(const fw::String& name) const {
  Fd folder = OpenFolder(path_);
  return folder.ok() && UsedIn(folder.get(), name);
}

DocumentFolder::Saved DocumentFolder::Create(const fw::String& name, const fw::String& bytes) const {
  if (DocumentName::Check(name) != DocumentName::Problem::kNone) return Saved::kFailed;
  Fd folder = OpenFolder(path_);
  if (!folder.ok()) return Saved::kFailed;
  Fd file;
  Saved reserved = Reserve(folder.get(), name, file);
  if (reserved != Saved::kWritten) return reserved;
  bool ok = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  ok = (::close(file.release()) == 0) && ok;
  if (!ok) {
    ::unlinkat(folder.get(), name.c_str(), 0);
    return Saved::kFailed;
  }
  return Saved::kWritten;
}

DocumentFolder::Saved DocumentFolder::CreateThrough(
    const fw::String& name, const std::function<bool(const fw::String&)>& write) const {
  if (DocumentName::Check(name) != DocumentName::Problem::kNone) return Saved::kFailed;
  Fd folder = OpenFolder(path_);
  if (!folder.ok()) return Saved::kFailed;
  Fd file;
  Saved reserved = Reserve(folder.get(), name, file);
  if (reserved != Saved::kWritten) return reserved;
  ::close(file.release());
  if (!write(PathOf(name))) {
    ::unlinkat(folder.get(), name.c_str(), 0);
    return Saved::kFailed;
  }
  return Saved::kWritten;
}

bool DocumentFolder::Erase(const fw::String& name) const {
  if (DocumentName::CheckExisting(name) != DocumentName::Problem::kNone) return false;
  Fd folder = OpenFolder(path_);
  if (!folder.ok() || !IsRegularFileAt(folder.get(), name)) return false;
  // unlinkat without AT_REMOVEDIR never removes a folder.
  return ::unlinkat(folder.get(), name.c_str(), 0) == 0;
}

std::optional<fw::String> DocumentFolder::Read(const fw::String& name, size_t maxBytes) const {
  return ReadExplained(name, maxBytes).data;
}

fw::String DocumentFolder::SizeText(size_t bytes) {
  constexpr size_t kMB = 1024 * 1024;
  if (bytes >= kMB && bytes % kMB == 0) return std::to_string(bytes / kMB) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

DocumentFolder::ReadResult DocumentFolder::ReadExplained(const fw::String& name, size_t maxBytes) const {
  const auto failed = [](fw::String reason) { return ReadResult{std::nullopt, std::move(reason)}; };
  const auto error = [&failed](int e) { return failed(e == ENOENT ? "it is gone" : std::strerror(e)); };
  if (DocumentName::CheckExisting(name) != DocumentName::Problem::kNone) {
    return failed("its name is not valid");
  }
  Fd folder = OpenFolder(path_);
  if (!folder.ok()) return error(errno);
  Fd file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.ok()) return errno == ELOOP ? failed("it is a symbolic link") : error(errno);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return error(errno);
  if (!S_ISREG(st.st_mode)) return failed("it is not a regular file");
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
    return failed("it is larger than " + SizeText(maxBytes));
  }
  fw::String data;
  data.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::read(file.get(), data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return error(errno);
    if (n == 0) break;  // the file shrank meanwhile: what is there
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  return ReadResult{std::move(data), ""};
}

}  // namespace pd
