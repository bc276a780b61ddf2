// Reading a small file from outside the program: only a regular file, never through a link,
// never waiting on a FIFO, never more than the cap; every failure says why, and only a name
// that is not there at all counts as missing.
#include "framework/OutsideFileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using fw::OutsideFileReader;
using Outcome = OutsideFileReader::Outcome;

constexpr size_t kCap = 64 * 1024;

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

TEST(OutsideFileReader, EverythingButARegularFileFailsWithItsReason) {
  testing_support::ScratchDir dir;
  struct Case {
    const char* name;
    std::function<std::string()> make;
    std::string reason;
  };
  const Case cases[] = {
      {"folder", [&] { fs::create_directories(dir / "folder"); return dir / "folder"; }, "it is a folder"},
      // Without O_NONBLOCK the open would wait for a writer for ever.
      {"FIFO without a writer",
       [&] {
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         return dir / "fifo";
       },
       "it is not a regular file"},
      {"character device", [] { return std::string("/dev/zero"); }, "it is not a regular file"},
      {"link to a regular file",
       [&] {
         const std::string target = dir.Write("target", "Hello\n");
         fs::create_symlink(target, dir / "link");
         return dir / "link";
       },
       "it is a symbolic link"},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", dir / "zero"); return dir / "zero"; },
       "it is a symbolic link"},
      {"one byte over the cap", [&] { return dir.Write("big", std::string(kCap + 1, 'x')); },
       "it is larger than 64 KiB"},
      {"600 MB (sparse)",
       [&] {
         const std::string path = dir.Write("huge", "x");
         fs::resize_file(path, 600ull * 1024 * 1024);
         return path;
       },
       "it is larger than 64 KiB"},
      // The kernel answers a read of this process's memory at address 0 with EIO.
      {"I/O error", [] { return std::string("/proc/self/mem"); }, "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.make();
    const OutsideFileReader::Result r = OutsideFileReader::Read(path, kCap);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_TRUE(r.text.empty());
  }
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
