// Writing files in the user's folders: a replaced file is the old or the new content, never a
// mix; a new file is made only where nothing bears its name; and a write that fails, wherever
// it fails, leaves nothing of its own behind.
#include "framework/OutsideFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/OutsideFolder.h"
#include "support/FileSizeLimit.h"
#include "support/LockedFolder.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using fw::OutsideFileWriter;
using fw::OutsideFolder;
using Created = OutsideFileWriter::Created;
using testing_support::FileSizeLimit;
using testing_support::LockedFolder;
using testing_support::ScratchDir;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(OutsideFileWriter, ReplaceWritesTheBytesWithTheGivenMode) {
  ScratchDir dir;
  const std::string path = dir / "prefs";
  const std::string bytes("line\nsecret\0\xff\n", 14);
  ASSERT_TRUE(OutsideFileWriter::Replace(path, bytes, 0600));
  EXPECT_EQ(ScratchDir::Read(path), bytes);
  EXPECT_EQ(ModeOf(path), 0600u);
  // Replacing a readable file takes the new mode too, and leaves nothing behind.
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(OutsideFileWriter::Replace(path, "second", 0600));
  EXPECT_EQ(ScratchDir::Read(path), "second");
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs"});
  ASSERT_TRUE(OutsideFileWriter::Replace(path, "", 0640));
  EXPECT_EQ(ScratchDir::Read(path), "");
  EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(OutsideFileWriter, ReplaceKeepsTheOldContentWhenTheFolderRefusesWrites) {
  ScratchDir dir;
  const std::string path = dir.Write("prefs", "old content\n");
  {
    LockedFolder lock(dir.Path());
    if (!lock.Locked()) GTEST_SKIP() << "cannot lock a folder here";
    EXPECT_FALSE(OutsideFileWriter::Replace(path, "new content\n", 0600));
  }
  EXPECT_EQ(ScratchDir::Read(path), "old content\n");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs"});
}

// The disk fills up in the middle of the write: the half-written temporary file goes and the
// old content stays.
TEST(OutsideFileWriter, ReplaceKeepsTheOldContentWhenTheWriteFails) {
  ScratchDir dir;
  const std::string path = dir.Write("prefs", "old\n");
  bool replaced = true;
  {
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.Set());
    replaced = OutsideFileWriter::Replace(path, "more than four bytes", 0600);
  }
  EXPECT_FALSE(replaced);
  EXPECT_EQ(ScratchDir::Read(path), "old\n");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"prefs"});
}

TEST(OutsideFileWriter, ReplaceFailuresLeaveNoTemporaryFile) {
  ScratchDir dir;
  fs::create_directory(dir.Path() / "folder");
  EXPECT_FALSE(OutsideFileWriter::Replace(dir / "folder", "x", 0600));  // a folder is not replaced
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder"));
  EXPECT_FALSE(OutsideFileWriter::Replace(dir / "missing/prefs", "x", 0600));
  EXPECT_FALSE(OutsideFileWriter::Replace("", "x", 0600));
  EXPECT_FALSE(OutsideFileWriter::Replace(dir / "trailing/", "x", 0600));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"folder"});
}

TEST(OutsideFileWriter, ReplaceReplacesALinkInsteadOfWritingThroughIt) {
  ScratchDir dir;
  const std::string elsewhere = dir.Write("elsewhere", "not yours");
  fs::create_symlink(elsewhere, dir.Path() / "prefs");
  ASSERT_TRUE(OutsideFileWriter::Replace(dir / "prefs", "mine", 0600));
  EXPECT_FALSE(fs::is_symlink(dir.Path() / "prefs"));
  EXPECT_EQ(ScratchDir::Read(dir / "prefs"), "mine");
  EXPECT_EQ(ScratchDir::Read(elsewhere), "not yours");
}

TEST(OutsideFileWriter, CreateInMakesNewFilesOnly) {
  ScratchDir dir;
  const OutsideFolder folder(dir.Path().string());
  ASSERT_TRUE(folder.IsOpen());
  const mode_t mask = ::umask(022);
  EXPECT_EQ(OutsideFileWriter::CreateIn(folder, "Story", std::string("once\0upon", 9)), Created::kWritten);
  EXPECT_EQ(ScratchDir::Read(dir / "Story"), std::string("once\0upon", 9));
  EXPECT_EQ(ModeOf(dir / "Story"), 0644u);  // the umask applies
  EXPECT_EQ(OutsideFileWriter::CreateIn(folder, "Empty", ""), Created::kWritten);
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "Empty"));
  ::umask(mask);

  // Whatever bears the name already stays as it was, and nothing is written through a link.
  dir.Write("target", "keep");
  fs::create_symlink(dir.Path() / "target", dir.Path() / "Link");
  fs::create_symlink(dir.Path() / "never-made", dir.Path() / "Dangling");
  fs::create_directory(dir.Path() / "Folder");
  for (const char* name : {"Story", "Link", "Dangling", "Folder"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OutsideFileWriter::CreateIn(folder, name, "new"), Created::kExists);
  }
  EXPECT_EQ(ScratchDir::Read(dir / "Story"), std::string("once\0upon", 9));
  EXPECT_EQ(ScratchDir::Read(dir / "target"), "keep");
  EXPECT_FALSE(fs::exists(dir.Path() / "never-made"));
  EXPECT_TRUE(fs::is_empty(dir.Path() / "Folder"));
}

TEST(OutsideFileWriter, CreateInFailuresLeaveNothingBehind) {
  ScratchDir dir;
  fs::create_directory(dir.Path() / "docs");
  const OutsideFolder folder((dir.Path() / "docs").string());
  ASSERT_TRUE(folder.IsOpen());
  {
    LockedFolder lock(dir.Path() / "docs");
    if (lock.Locked()) {
      EXPECT_EQ(OutsideFileWriter::CreateIn(folder, "Story", "text"), Created::kFailed);
    }
  }
  Created created = Created::kWritten;
  {
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.Set());
    created = OutsideFileWriter::CreateIn(folder, "Long story", "more than four bytes");
  }
  EXPECT_EQ(created, Created::kFailed);
  EXPECT_TRUE(fs::is_empty(dir.Path() / "docs"));
  // A folder that did not open (missing, or a link standing in for it) takes nothing.
  fs::create_symlink(dir.Path() / "docs", dir.Path() / "linked");
  for (const char* name : {"gone", "linked"}) {
    SCOPED_TRACE(name);
    const OutsideFolder notOpen((dir.Path() / name).string());
    EXPECT_FALSE(notOpen.IsOpen());
    EXPECT_EQ(OutsideFileWriter::CreateIn(notOpen, "Story", "x"), Created::kFailed);
  }
  EXPECT_TRUE(fs::is_empty(dir.Path() / "docs"));
}

}  // namespace
