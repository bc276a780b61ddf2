// Reading a file from outside the program: only a regular file, never through a link, never
// waiting on a FIFO, never more than the cap; every failure says why, and only a name that is
// not there at all counts as missing.
#include "framework/OutsideFileReader.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/OutsideFolder.h"
#include "framework/PosixFile.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using fw::OutsideFileReader;
using Outcome = OutsideFileReader::Outcome;
using Problem = OutsideFileReader::Problem;

constexpr size_t kCap = 64 * 1024;

std::string ToHex(int value) {
  std::ostringstream out;
  out << std::hex << value;
  return out.str();
}

// This process's folder in /proc by its number: /proc/self is a link, which the folder of a
// read by name never is.
std::string ThisProcess() {
  return "/proc/" + std::to_string(::getpid());
}

TEST(OutsideFileReader, ReadsRegularFilesWholeUpToTheCap) {
  testing_support::ScratchDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text with NUL and CR", std::string("a\0b\r\nc", 6)},
      {"exactly the cap", std::string(kCap, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Write(c.name, c.bytes);
    const OutsideFileReader::Result r = OutsideFileReader::Read(path, kCap);
    EXPECT_EQ(r.outcome, Outcome::Read) << r.reason;
    EXPECT_EQ(r.text, c.bytes);
  }
}

// A file may hold more than its recorded size says: a /proc file reports 0 bytes, a file may
// grow while it is read. It still fails as too large past the cap, never comes back cut short.
TEST(OutsideFileReader, FileLongerThanItsRecordedSizeFailsPastTheCap) {
  struct stat st {};
  ASSERT_EQ(::stat("/proc/self/status", &st), 0);
  ASSERT_EQ(st.st_size, 0);
  const OutsideFileReader::Result r = OutsideFileReader::Read("/proc/self/status", 16);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.reason, "it is larger than 16 bytes");
  EXPECT_EQ(r.text, "");
  // Under a cap that holds it, it is read whole.
  const OutsideFileReader::Result whole = OutsideFileReader::Read("/proc/self/status", kCap);
  EXPECT_EQ(whole.outcome, Outcome::Read) << whole.reason;
  EXPECT_EQ(whole.text.rfind("Name:", 0), 0u);
  EXPECT_NE(whole.text.find("\nPid:"), std::string::npos);
}

TEST(OutsideFileReader, OnlyANameThatIsNotThereIsMissing) {
  testing_support::ScratchDir dir;
  EXPECT_EQ(OutsideFileReader::Read(dir / "none", kCap).outcome, Outcome::Missing);
  // A link whose target is missing is still something that bears the name.
  fs::create_symlink(dir / "none", dir / "dangling");
  const OutsideFileReader::Result r = OutsideFileReader::Read(dir / "dangling", kCap);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.reason, "it is a symbolic link");
}

// Each case goes through both ways in: by path, and by name in the open folder.
TEST(OutsideFileReader, EverythingButARegularFileFailsWithItsReason) {
  testing_support::ScratchDir dir;
  const std::string folder = dir.Path().string();
  struct Case {
    const char* what;
    std::function<std::string()> make;  // the name in `folder`
    Problem problem;
    std::string reason;
    std::string in = "";  // another folder
  };
  const Case cases[] = {
      {"folder", [&] { fs::create_directories(dir / "folder"); return "folder"; }, Problem::kFolder,
       "it is a folder"},
      // Without O_NONBLOCK the open would wait for a writer for ever.
      {"FIFO without a writer",
       [&] {
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         return "fifo";
       },
       Problem::kNotRegular, "it is not a regular file"},
      {"character device", [] { return "zero"; }, Problem::kNotRegular, "it is not a regular file", "/dev"},
      {"link to a regular file",
       [&] {
         const std::string target = dir.Write("target", "Hello\n");
         fs::create_symlink(target, dir / "link");
         return "link";
       },
       Problem::kLink, "it is a symbolic link"},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", dir / "zero"); return "zero"; }, Problem::kLink,
       "it is a symbolic link"},
      {"one byte over the cap", [&] { dir.Write("big", std::string(kCap + 1, 'x')); return "big"; },
       Problem::kTooLarge, "it is larger than 64 KiB"},
      {"600 MB (sparse)",
       [&] {
         const std::string path = dir.Write("huge", "x");
         fs::resize_file(path, 600ull * 1024 * 1024);
         return "huge";
       },
       Problem::kTooLarge, "it is larger than 64 KiB"},
      // The kernel answers a read of this process's memory at address 0 with EIO.
      {"I/O error", [] { return "mem"; }, Problem::kSystem, "Input/output error", ThisProcess()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = c.in.empty() ? folder : c.in;
    const std::string name = c.make();
    const OutsideFileReader::Result byPath = OutsideFileReader::Read(in + "/" + name, kCap);
    const OutsideFileReader::Result inFolder = OutsideFileReader::ReadIn(fw::OutsideFolder(in), name, kCap);
    for (const OutsideFileReader::Result& r : {byPath, inFolder}) {
      EXPECT_EQ(r.outcome, Outcome::Failed);
      EXPECT_EQ(r.problem, c.problem);
      EXPECT_EQ(r.reason, c.reason);
      EXPECT_TRUE(r.text.empty());
    }
  }
  EXPECT_EQ(OutsideFileReader::Read("/proc/self/mem", kCap).error, EIO);
}

// The start of a file, for a look at its header: the first bytes whatever the file's length (a
// sparse file of 600 MB, a /proc file that says it is empty), the whole of a shorter one; what
// is not a regular file fails as a whole read fails.
TEST(OutsideFileReader, ReadsTheStartOfAFileOfAnyLength) {
  testing_support::ScratchDir dir;
  const std::string text = "0123456789abcdef";
  const std::string huge = dir.Write("huge", text);
  fs::resize_file(huge, 600ull * 1024 * 1024);
  fs::create_symlink(dir.Write("target", text), dir / "link");
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    size_t bytes;
    Outcome outcome;
    std::string start;  // or the reason
  };
  const Case cases[] = {
      {"longer than asked", dir.Write("text", text), 10, Outcome::Read, "0123456789"},
      {"as long as asked", dir / "text", 16, Outcome::Read, text},
      {"shorter than asked", dir / "text", 64 * 1024, Outcome::Read, text},
      {"empty", dir.Write("empty", ""), 10, Outcome::Read, ""},
      {"600 MB (sparse)", huge, 4, Outcome::Read, "0123"},
      {"a file that says it is empty", "/proc/self/status", 5, Outcome::Read, "Name:"},
      {"a link", dir / "link", 10, Outcome::Failed, "it is a symbolic link"},
      {"a folder", dir / "folder", 10, Outcome::Failed, "it is a folder"},
      {"a FIFO without a writer", dir / "fifo", 10, Outcome::Failed, "it is not a regular file"},
      {"nothing", dir / "none", 10, Outcome::Missing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OutsideFileReader::Result r = OutsideFileReader::ReadStart(c.path, c.bytes);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(c.outcome == Outcome::Read ? r.text : r.reason, c.start);
    if (c.outcome != Outcome::Read) {
      EXPECT_TRUE(r.text.empty());
    }
  }
}

TEST(OutsideFileReader, ReadsByNameOnlyInAFolderThatOpened) {
  testing_support::ScratchDir dir;
  dir.Write("docs/Story", "once upon");
  fs::create_symlink(dir / "docs", dir / "linked");
  const OutsideFileReader::Result story = OutsideFileReader::ReadIn(fw::OutsideFolder(dir / "docs"), "Story", kCap);
  EXPECT_EQ(story.outcome, Outcome::Read);
  EXPECT_EQ(story.problem, Problem::kNone);
  EXPECT_EQ(story.text, "once upon");
  EXPECT_EQ(OutsideFileReader::ReadIn(fw::OutsideFolder(dir / "docs"), "Missing", kCap).problem, Problem::kMissing);
  EXPECT_EQ(OutsideFileReader::ReadIn(fw::OutsideFolder(dir / "docs"), "", kCap).problem, Problem::kInvalidName);
  // A folder that is missing is missing; a link standing in for the folder is not followed.
  EXPECT_EQ(OutsideFileReader::ReadIn(fw::OutsideFolder(dir / "gone"), "Story", kCap).outcome, Outcome::Missing);
  const OutsideFileReader::Result linked = OutsideFileReader::ReadIn(fw::OutsideFolder(dir / "linked"), "Story", kCap);
  EXPECT_EQ(linked.outcome, Outcome::Failed);
  EXPECT_EQ(linked.problem, Problem::kSystem);
  EXPECT_EQ(linked.error, ENOTDIR);  // O_DIRECTORY|O_NOFOLLOW on a link
}

// A signal that arrives while a read waits makes the read fail with EINTR; the read loop
// starts it again instead of handing back a failure (or half the file). A regular file never
// makes a read wait, so a pipe stands in for a slow file here.
std::atomic<bool> interrupted{false};

TEST(OutsideFileReader, AnInterruptedReadStartsAgain) {
  interrupted = false;
  struct sigaction interrupting {};
  interrupting.sa_handler = [](int) { interrupted = true; };
  sigemptyset(&interrupting.sa_mask);
  interrupting.sa_flags = 0;  // no SA_RESTART: the read returns EINTR
  struct sigaction old {};
  ASSERT_EQ(::sigaction(SIGUSR1, &interrupting, &old), 0);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  fw::PosixFile readEnd(fds[0]);
  const pid_t reader = static_cast<pid_t>(::syscall(SYS_gettid));
  const pthread_t readerThread = ::pthread_self();
  std::thread writer([&] {
    // Once the reader waits in its read of the pipe (its system call is read(2) on that
    // descriptor), interrupt it, and once the signal was handled (the read has returned
    // EINTR by then), give it the bytes.
    const std::string syscall = "/proc/self/task/" + std::to_string(reader) + "/syscall";
    const std::string waiting = std::to_string(SYS_read) + " 0x" + ToHex(fds[0]) + " ";
    while (true) {
      std::ifstream in(syscall);
      std::string line;
      std::getline(in, line);
      if (line.rfind(waiting, 0) == 0) break;
      std::this_thread::yield();
    }
    ::pthread_kill(readerThread, SIGUSR1);
    while (!interrupted) std::this_thread::yield();
    fw::PosixFile writeEnd(fds[1]);
    EXPECT_TRUE(writeEnd.WriteAll("after the signal"));
  });
  std::string text;
  const int error = readEnd.ReadUpTo(&text, kCap);
  writer.join();
  ::sigaction(SIGUSR1, &old, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(text, "after the signal");
}

TEST(OutsideFileReader, FileTheUserMayNotReadFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  testing_support::ScratchDir dir;
  const std::string path = dir.Write("closed", "secret\n");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const OutsideFileReader::Result r = OutsideFileReader::Read(path, kCap);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.reason, "Permission denied");
}

}  // namespace

// A file the caller trusts only from the user: another user's file is refused and left as it
// was; one that group or others may write is made the owner's alone before it is read. Root
// may make a file of another user, so the cases that need one run as root only.
TEST(OutsideFileReader, OwnerOnlyRefusesOtherUsersFilesAndClosesOpenOnes) {
  testing_support::ScratchDir dir;
  const uid_t me = ::geteuid();
  const uid_t other = 4242;  // no user of this machine
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
    Problem problem;  // kNone: read
    mode_t after;
  };
  const Case cases[] = {
      {"mine, private", me, 0600, Problem::kNone, 0600},
      {"mine, readable by all", me, 0644, Problem::kNone, 0644},
      {"mine, writable by all", me, 0666, Problem::kNone, 0600},
      {"mine, writable by the group", me, 0620, Problem::kNone, 0600},
      {"mine, writable by others only", me, 0402, Problem::kNone, 0600},
      {"root's", 0, 0644, Problem::kNone, 0644},
      {"another user's, private", other, 0600, Problem::kOtherOwner, 0600},
      {"another user's, writable by all", other, 0666, Problem::kOtherOwner, 0666},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owner != me && me != 0) continue;  // only root may give a file away
    const std::string path = dir.Write(c.name, "Hi\nTulip7\n");
    ASSERT_EQ(::chown(path.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    const OutsideFileReader::Result r =
        OutsideFileReader::Read(path, kCap, OutsideFileReader::Trust::kOwnerOnly);
    EXPECT_EQ(r.problem, c.problem);
    if (c.problem == Problem::kNone) {
      EXPECT_EQ(r.outcome, Outcome::Read);
      EXPECT_EQ(r.text, "Hi\nTulip7\n");
    } else {
      EXPECT_EQ(r.outcome, Outcome::Failed);
      EXPECT_EQ(r.reason, "it belongs to another user");
      EXPECT_TRUE(r.text.empty());
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    EXPECT_EQ(st.st_uid, c.owner);
    // Without the trust, any regular file is read as it is.
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(OutsideFileReader::Read(path, kCap).outcome, Outcome::Read);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
}

// The rules as the program meets them, run by a user who is not root: root's file is taken
// when others cannot write it and refused when they can (the user cannot make it private),
// and the user's own file that others may write is made private and read. The parent, as
// root, lays out the files; a child process drops to an unprivileged user and reads them.
TEST(OutsideFileReader, OwnerOnlyAsAnotherUserTakesRootsFileOnlyWhenOthersCannotWriteIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay out root's files for another user";
  const uid_t user = 65534;  // nobody
  const gid_t group = 65534;
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
    Problem problem;  // kNone: read
    const char* reason;
    mode_t after;
  };
  const Case cases[] = {
      {"root's, readable by all", 0, 0644, Problem::kNone, "", 0644},
      {"root's, writable by all", 0, 0666, Problem::kOpenToOthers, "other users may change it", 0666},
      {"root's, writable by the group", 0, 0664, Problem::kOpenToOthers, "other users may change it", 0664},
      {"root's, writable by others", 0, 0646, Problem::kOpenToOthers, "other users may change it", 0646},
      {"the user's, writable by all", user, 0666, Problem::kNone, "", 0600},
      {"another user's", 4242, 0644, Problem::kOtherOwner, "it belongs to another user", 0644},
  };
  // The test home is root's alone: a folder of its own that the user may enter.
  struct OpenFolder {
    std::string path = (fs::temp_directory_path() / "pippadoon-owner-XXXXXX").string();
    ~OpenFolder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } made;
  const std::string& folder = made.path;
  ASSERT_NE(::mkdtemp(made.path.data()), nullptr);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  for (const Case& c : cases) {
    const std::string path = folder + "/" + c.name;
    std::ofstream(path) << "Hi\nTulip7\n";
    ASSERT_EQ(::chown(path.c_str(), c.owner, 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
  }

  // The child writes one line per case: the problem's number, the reason, and whether the
  // text read is the file's.
  int answers[2];
  ASSERT_EQ(::pipe2(answers, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(answers[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0 || ::geteuid() != user)
      ::_exit(2);
    for (const Case& c : cases) {
      const OutsideFileReader::Result r =
          OutsideFileReader::Read(folder + "/" + c.name, kCap, OutsideFileReader::Trust::kOwnerOnly);
      const std::string line = std::to_string(static_cast<int>(r.problem)) + "|" + r.reason + "|" +
                               (r.text == "Hi\nTulip7\n" ? "text" : "none") + "\n";
      if (::write(answers[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(answers[1]);
  std::string all;
  char buffer[512];
  for (ssize_t n; (n = ::read(answers[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    all.append(buffer, static_cast<size_t>(n));
  }
  ::close(answers[0]);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  std::vector<std::string> lines;
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const bool read = c.problem == Problem::kNone;
    EXPECT_EQ(lines[i], std::to_string(static_cast<int>(c.problem)) + "|" + c.reason + "|" + (read ? "text" : "none"));
    struct stat st {};
    ASSERT_EQ(::stat((folder + "/" + c.name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    EXPECT_EQ(st.st_uid, c.owner);
  }
}
