/*
 * Tests of AtomicFile::WriteAtomically in a scratch folder. They cover exact bytes and mode on
 * create and replace, old content surviving a folder that refuses new entries, failures leaving
 * nothing behind, and a symlink being replaced rather than written through. Names gives a sorted
 * listing for the leftover checks, ModeOf reads permission bits, and LockedFolder locks a folder
 * for one scope.
 */
#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using fw::AtomicFile;
using testing_support::ScratchDir;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  // Sorting makes the comparisons independent of directory iteration order.
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  // lstat reports a link's own mode rather than its target's; on failure st stays zeroed, so the
  // result is 0.
  struct stat st {};
  ::lstat(path.c_str(), &st);
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
  return st.st_mode & 07777;
}

// Makes a folder refuse new entries for one scope: the immutable flag where the process
// may set it (root ignores permission bits), otherwise its write permission removed.
class LockedFolder {
 public:
  explicit LockedFolder(const fs::path& folder) : folder_(folder) {
    if (::geteuid() == 0) {
      const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      // The current flags are read first so only the immutable bit is added. The folder counts as
      // locked only if setting it succeeded, so filesystems without the flag leave Locked false
      // and the test skips.
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        const int locked = flags | FS_IMMUTABLE_FL;
        immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &locked) == 0;
      }
      if (fd >= 0) ::close(fd);
      locked_ = immutable_;
    } else {
      locked_ = ::chmod(folder.c_str(), 0555) == 0;
    }
  }
  // Undoes whichever lock was tried; the non-root branch restores 0755 whatever the folder's mode
  // was before.
  ~LockedFolder() {
    if (immutable_) {
      const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      ::close(fd);
    } else {
      ::chmod(folder_.c_str(), 0755);
    }
  }
  bool Locked() const { return locked_; }

 private:
  fs::path folder_;
  bool immutable_ = false;
  bool locked_ = false;
};

TEST(AtomicFile, WritesTheBytesWithTheGivenMode) {
  ScratchDir dir;
  const std::string path = dir / "prefs";
  // The explicit length of 14 keeps the embedded NUL and the bytes after it in the string.
  const std::string bytes("line\nsecret\0\xff\n", 14);
  ASSERT_TRUE(AtomicFile::WriteAtomically(path, bytes, 0600));
  EXPECT_EQ(ScratchDir::Read(path), bytes);
  EXPECT_EQ(ModeOf(path), 0600u);
  // Replacing a readable file takes the new mode too, and leaves nothing behind.
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(AtomicFile::WriteAtomically(path, "second", 0600));
  EXPECT_EQ(ScratchDir::Read(path), "second");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs"});
  // Empty content still produces a file, and it takes the new mode.
  ASSERT_TRUE(AtomicFile::WriteAtomically(path, "", 0640));
  EXPECT_EQ(ScratchDir::Read(path), "");
  EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(AtomicFile, OldContentSurvivesWhenTheFolderRefusesWrites) {
  ScratchDir dir;
  const std::string path = dir.Write("prefs", "old content\n");
  {
    LockedFolder lock(dir.Path());
    if (!lock.Locked()) GTEST_SKIP() << "cannot lock a folder here";
    EXPECT_FALSE(AtomicFile::WriteAtomically(path, "new content\n", 0600));
  }
  EXPECT_EQ(ScratchDir::Read(path), "old content\n");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs"});
}

TEST(AtomicFile, FailuresLeaveNoTemporaryFile) {
  ScratchDir dir;
  fs::create_directory(dir.Path() / "folder");
  EXPECT_FALSE(AtomicFile::WriteAtomically(dir / "folder", "x", 0600));  // a folder is not replaced
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder"));
  EXPECT_FALSE(AtomicFile::WriteAtomically(dir / "missing/prefs", "x", 0600));
  EXPECT_FALSE(AtomicFile::WriteAtomically("", "x", 0600));
  EXPECT_FALSE(AtomicFile::WriteAtomically(dir / "trailing/", "x", 0600));
  // The folder target, the missing parent, the empty path and the trailing slash all fail, and the
  // listing shows no temporary file was left by any of them.
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"folder"});
}

TEST(AtomicFile, ReplacesALinkInsteadOfWritingThroughIt) {
  ScratchDir dir;
  const std::string elsewhere = dir.Write("elsewhere", "not yours");
  fs::create_symlink(elsewhere, dir.Path() / "prefs");
  ASSERT_TRUE(AtomicFile::WriteAtomically(dir / "prefs", "mine", 0600));
  // The link itself is replaced by a regular file, and its target keeps its content.
  EXPECT_FALSE(fs::is_symlink(dir.Path() / "prefs"));
  EXPECT_EQ(ScratchDir::Read(dir / "prefs"), "mine");
  EXPECT_EQ(ScratchDir::Read(elsewhere), "not yours");
}

}  // namespace
