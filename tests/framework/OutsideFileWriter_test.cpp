// Writing files in the user's folders: a replaced file is the old or the new content, never a
// mix; a new file is made only where nothing bears its name and bears it only once it is
// complete; a write that fails, wherever it fails, leaves nothing of its own behind; and what
// a killed write leaves is a temporary file that RemoveTemporaries, and nothing else, takes,
// while the one a running write holds stays.
#include "framework/OutsideFileWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The hidden names of a folder (what the writers leave), sorted.
std::vector<std::string> HiddenNames(const fs::path& folder) {
  std::vector<std::string> hidden;
  for (const std::string& name : Names(folder)) {
    if (name.front() == '.') hidden.push_back(name);
  }
  return hidden;
}

// Runs `write` in a child process whose files may grow to 4 bytes only and which the system
// ends (SIGXFSZ) when a write goes past that: the program killed in the middle of a write.
// True when the child ended that way.
bool KilledInTheMiddle(const std::function<void()>& write) {
  const pid_t child = ::fork();
  if (child == 0) {
    const struct rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
    struct rlimit size {};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, SIG_DFL);
    write();
    ::_exit(0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// CreateIn names its files as on a file system without a rename that replaces nothing, for
// one scope.
class NamingByLink {
 public:
  explicit NamingByLink(bool on) { OutsideFileWriter::SetNamingByLinkForTest(on); }
  ~NamingByLink() { OutsideFileWriter::SetNamingByLinkForTest(false); }
  NamingByLink(const NamingByLink&) = delete;
  NamingByLink& operator=(const NamingByLink&) = delete;
};

// Both ways CreateIn gives a file its name.
const struct {
  const char* what;
  bool byLink;
} kNamingWays[] = {{"rename", false}, {"link", true}};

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

// The file gets its name only when it is whole and on the disk: just before the naming step
// the name is free and a hidden temporary file holds every byte; afterwards only the named
// file is there.
TEST(OutsideFileWriter, CreateInNamesOnlyACompleteFile) {
  for (const auto& way : kNamingWays) {
    SCOPED_TRACE(way.what);
    const NamingByLink naming(way.byLink);
    ScratchDir dir;
    const OutsideFolder folder(dir.Path().string());
    ASSERT_TRUE(folder.IsOpen());
    const std::string bytes(100000, 'w');
    bool named = false;
    std::vector<std::string> hiddenThen;
    std::string temporaryContent;
    OutsideFileWriter::SetBeforeNamingForTest([&](const std::string& name) {
      named = fs::exists(fs::symlink_status(dir.Path() / name));
      hiddenThen = HiddenNames(dir.Path());
      if (hiddenThen.size() == 1) temporaryContent = ScratchDir::Read(dir / hiddenThen[0]);
    });
    const Created created = OutsideFileWriter::CreateIn(folder, "Story", bytes);
    OutsideFileWriter::SetBeforeNamingForTest(nullptr);
    EXPECT_EQ(created, Created::kWritten);
    EXPECT_FALSE(named);
    ASSERT_EQ(hiddenThen.size(), 1u);
    EXPECT_EQ(hiddenThen[0].rfind(std::string(".") + OutsideFileWriter::kNewFileStem + ".", 0), 0u)
        << hiddenThen[0];
    EXPECT_EQ(temporaryContent, bytes);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Story"});
    EXPECT_EQ(ScratchDir::Read(dir / "Story"), bytes);
  }
}

// Something takes the name while the file is written: it stays as it was, the answer is
// kExists (never kWritten: the naming failed, whichever way it went), and nothing of the new
// file is left.
TEST(OutsideFileWriter, CreateInReplacesNothingThatCameMeanwhile) {
  const struct {
    const char* what;
    std::function<void(const fs::path& at)> make;
  } intruders[] = {
      {"a file", [](const fs::path& at) { std::ofstream(at) << "theirs"; }},
      {"a link", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "target", at); }},
      {"a dangling link",
       [](const fs::path& at) { fs::create_symlink(at.parent_path() / "never-made", at); }},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
  };
  for (const auto& way : kNamingWays) {
    for (const auto& intruder : intruders) {
      SCOPED_TRACE(std::string(intruder.what) + ", named by " + way.what);
      const NamingByLink naming(way.byLink);
      ScratchDir dir;
      dir.Write("target", "keep");
      const OutsideFolder folder(dir.Path().string());
      ASSERT_TRUE(folder.IsOpen());
      OutsideFileWriter::SetBeforeNamingForTest(
          [&](const std::string& name) { intruder.make(dir.Path() / name); });
      const Created created = OutsideFileWriter::CreateIn(folder, "Story", "mine");
      OutsideFileWriter::SetBeforeNamingForTest(nullptr);
      EXPECT_EQ(created, Created::kExists);
      EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"Story", "target"}));
      EXPECT_EQ(ScratchDir::Read(dir / "target"), "keep");
      EXPECT_FALSE(fs::exists(dir.Path() / "never-made"));
      if (fs::is_regular_file(fs::symlink_status(dir.Path() / "Story"))) {
        EXPECT_EQ(ScratchDir::Read(dir / "Story"), "theirs");
      }
    }
  }
}

// The naming fails for another reason than a name already taken: here a name longer than the
// file system allows; the same failure as a file system without hard links (EPERM) or with
// another rule of its own. The answer is a failed save, never "written" while no file bears
// the name, and nothing of the new file is left.
TEST(OutsideFileWriter, CreateInFailsWhenTheNamingFailsForAnotherReason) {
  for (const auto& way : kNamingWays) {
    SCOPED_TRACE(std::string("named by ") + way.what);
    const NamingByLink naming(way.byLink);
    ScratchDir dir;
    const OutsideFolder folder(dir.Path().string());
    ASSERT_TRUE(folder.IsOpen());
    const long longest = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    const std::string tooLong(static_cast<size_t>(longest) + 1, 'n');
    EXPECT_EQ(OutsideFileWriter::CreateIn(folder, tooLong, "mine"), Created::kFailed);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
  }
}

// The program is killed in the middle of each kind of write: no file bears a half-written
// content under its name (Replace keeps the old content, CreateIn makes no file at all), and
// the temporary file left behind is exactly what RemoveTemporaries takes.
TEST(OutsideFileWriter, AKilledWriteLeavesOnlyATemporaryFileThatRemoveTemporariesTakes) {
  const std::string bytes = "more than four bytes";
  {
    SCOPED_TRACE("Replace");
    ScratchDir dir;
    const std::string path = dir.Write("settings", "old\n");
    ASSERT_TRUE(KilledInTheMiddle([&] { OutsideFileWriter::Replace(path, bytes, 0600); }));
    EXPECT_EQ(ScratchDir::Read(path), "old\n");
    ASSERT_EQ(HiddenNames(dir.Path()).size(), 1u);
    EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(OutsideFolder(dir.Path().string()), "other"), 0);
    EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(OutsideFolder(dir.Path().string()), "settings"), 1);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"settings"});
    EXPECT_EQ(ScratchDir::Read(path), "old\n");
  }
  {
    SCOPED_TRACE("CreateIn");
    ScratchDir dir;
    const OutsideFolder folder(dir.Path().string());
    ASSERT_TRUE(folder.IsOpen());
    ASSERT_TRUE(KilledInTheMiddle([&] { OutsideFileWriter::CreateIn(folder, "Story", bytes); }));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.Path() / "Story")));
    ASSERT_EQ(HiddenNames(dir.Path()).size(), 1u);
    EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(folder, OutsideFileWriter::kNewFileStem), 1);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    // The name is free for the next try.
    EXPECT_EQ(OutsideFileWriter::CreateIn(folder, "Story", bytes), Created::kWritten);
  }
}

// A second start of the program on the same home cleans up while this one saves: a child
// process writes each kind of file and stops just before naming it, the clean-up runs, and
// then the child goes on. The temporary file the running write holds stays and the save
// completes; a leftover of a killed write beside it still goes.
TEST(OutsideFileWriter, RemoveTemporariesLeavesAWriteInProgressAlone) {
  const std::string bytes = "the whole new content\n";
  const struct {
    const char* what;
    std::string stem;
    std::function<bool(const ScratchDir& dir, const OutsideFolder& folder)> write;
    std::string name;
  } writes[] = {
      {"CreateIn", OutsideFileWriter::kNewFileStem,
       [&](const ScratchDir&, const OutsideFolder& folder) {
         return OutsideFileWriter::CreateIn(folder, "Story", bytes) == Created::kWritten;
       },
       "Story"},
      {"Replace", "settings",
       [&](const ScratchDir& dir, const OutsideFolder&) {
         return OutsideFileWriter::Replace(dir / "settings", bytes, 0600);
       },
       "settings"},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.what);
    ScratchDir dir;
    if (write.name == "settings") dir.Write("settings", "old\n");
    const std::string leftover = "." + write.stem + ".Left00";
    dir.Write(leftover, "half");
    const OutsideFolder folder(dir.Path().string());
    ASSERT_TRUE(folder.IsOpen());
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      // Says it is ready and waits for the parent (or its end) before naming the file.
      OutsideFileWriter::SetBeforeNamingForTest([&](const std::string&) {
        char c = 'r';
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        if (::read(go[0], &c, 1) != 1) ::_exit(4);
      });
      ::_exit(write.write(dir, folder) ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char c = 0;
    const bool childReady = ::read(ready[0], &c, 1) == 1;
    EXPECT_TRUE(childReady);
    std::vector<std::string> hiddenThen = HiddenNames(dir.Path());
    const int removed = OutsideFileWriter::RemoveTemporaries(folder, write.stem);
    const std::vector<std::string> hiddenAfter = HiddenNames(dir.Path());
    // The child goes on only on the word: the pipe's end alone makes it give up.
    if (childReady) {
      EXPECT_EQ(::write(go[1], "g", 1), 1);
    }
    ::close(go[1]);
    ::close(ready[0]);
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_EQ(removed, 1);
    ASSERT_EQ(hiddenThen.size(), 2u);  // the leftover and the child's temporary file
    hiddenThen.erase(std::remove(hiddenThen.begin(), hiddenThen.end(), leftover), hiddenThen.end());
    EXPECT_EQ(hiddenAfter, hiddenThen);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ScratchDir::Read(dir / write.name), bytes);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{write.name});
  }
}

// Only the writer's own temporary names go: the stem, a dot and six letters or digits, as a
// regular file. Everything else stays, links are not followed and folders are not entered.
TEST(OutsideFileWriter, RemoveTemporariesTakesOnlyTheWritersOwnFiles) {
  ScratchDir dir;
  const std::string stem = "org.example.prefs";
  const std::vector<std::string> temporaries = {"." + stem + ".Ab12Cd", "." + stem + ".zzzzzz",
                                                "." + stem + ".000000"};
  const std::vector<std::string> others = {
      stem,                       // the file itself
      "." + stem,                 // no suffix
      "." + stem + ".Ab12C",      // too short
      "." + stem + ".Ab12Cde",    // too long
      "." + stem + ".Ab-2Cd",     // not letters or digits
      "." + stem + ".Ab 2Cd",     // a space
      "." + stem + "XAb12Cd",     // no dot before the suffix
      stem + ".Ab12Cd",           // not hidden
      ".other.prefs.Ab12Cd",      // another file's
      "." + stem + ".Ab12Cd.bak"  // more after it
  };
  for (const std::string& name : temporaries) dir.Write(name, "half");
  for (const std::string& name : others) dir.Write(name, "keep");
  dir.Write("elsewhere/target", "not yours");
  fs::create_symlink(dir.Path() / "elsewhere/target", dir.Path() / ("." + stem + ".LinkAa"));
  dir.Write("." + stem + ".Folder/inside", "keep");
  const OutsideFolder folder(dir.Path().string());
  ASSERT_TRUE(folder.IsOpen());
  EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(folder, stem), static_cast<int>(temporaries.size()));
  for (const std::string& name : temporaries) EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
  for (const std::string& name : others) EXPECT_EQ(ScratchDir::Read(dir / name), "keep") << name;
  EXPECT_TRUE(fs::is_symlink(dir.Path() / ("." + stem + ".LinkAa")));
  EXPECT_EQ(ScratchDir::Read(dir / "elsewhere/target"), "not yours");
  EXPECT_EQ(ScratchDir::Read(dir / ("." + stem + ".Folder/inside")), "keep");
  // An empty stem names nothing, and a folder that did not open is left alone.
  dir.Write("..Ab12Cd", "keep");
  EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(folder, ""), 0);
  EXPECT_TRUE(fs::exists(dir.Path() / "..Ab12Cd"));
  EXPECT_EQ(OutsideFileWriter::RemoveTemporaries(OutsideFolder((dir.Path() / "gone").string()), stem), 0);
}

}  // namespace
