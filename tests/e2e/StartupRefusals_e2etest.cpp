// How the real program ends when it must not run, or is asked to stop: a settings file that
// is there but cannot be read, a Documents folder that is a file, no display, an X server that
// goes away, and the signals of a terminal or session. Each ends with one clear line on stderr
// and the exit status the case calls for, never with a crash or a desk on empty settings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRect>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/PreferencesFile.h"
#include "platform/session/DisplayConnection.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::XServer;

bool Black(QRgb c) {
  return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

// The main window (1024 x 768, centred on 1280 x 1024) stands in front of the black backdrop.
bool DeskShown(const QImage& shot) {
  return !shot.isNull() && Black(shot.pixel(5, 5)) && !Black(shot.pixel(640, 512)) && !Black(shot.pixel(130, 130));
}

class StartupRefusals : public testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe, nullptr);
    exe_ = exe;
    fs::create_directories(scratch_ / "home/Documents");
    fs::create_directories(scratch_ / "home/.config");
  }

  std::string PrefsPath() const { return scratch_ / ("home/.config/" + pd::PreferencesFile::kFileName); }

  void WriteGoodPrefs() {
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  }

  std::map<std::string, std::string> Env() const {
    return {{"HOME", scratch_ / "home"},
            {"XDG_CONFIG_HOME", scratch_ / "home/.config"},
            {"DISPLAY", x_.DisplayName()},
            {"QT_QPA_PLATFORM", "xcb"}};
  }

  bool Start(ProgramRun& run, std::map<std::string, std::string> env = {}) {
    std::map<std::string, std::string> all = Env();
    for (const auto& [k, v] : env) all[k] = v;
    return run.Start(exe_, {}, all, scratch_ / ("stderr-" + std::to_string(++runs_)));
  }

  // Answers the message window with Return until the program has ended; its wait status.
  std::optional<int> DismissUntilExit(ProgramRun& run, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs && run.Running(); waited += 200) {
      x_.Xdotool({"key", "Return"});
      if (auto status = run.WaitForExit(200)) return status;
    }
    return run.WaitForExit(0);
  }

  std::string exe_;
  testing_support::ScratchDir scratch_;
  XServer x_;
  int runs_ = 0;
};

// A settings file that is there but cannot be read as one: the message names the file and the
// reason, the program ends with status 1 after it, and the file is left exactly as it was.
TEST_F(StartupRefusals, UnreadableSettingsFileStopsStartUpAndIsLeftAlone) {
  ASSERT_TRUE(x_.Start(1280, 1024));
  ASSERT_TRUE(x_.StartWindowManager());
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
    std::function<bool(const std::string& path)> unchanged;
  };
  auto isDir = [](const std::string& p) { return fs::is_directory(fs::symlink_status(p)); };
  auto isFifo = [](const std::string& p) { return fs::is_fifo(fs::symlink_status(p)); };
  auto isLink = [](const std::string& p) { return fs::is_symlink(fs::symlink_status(p)); };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "it is a folder", isDir},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file",
       isFifo},
      {"a link to /etc/passwd", [](const std::string& p) { fs::create_symlink("/etc/passwd", p); },
       "it is a symbolic link", isLink},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "it is a symbolic link", isLink},
      {"100 MB",
       [](const std::string& p) {
         { std::ofstream(p) << "Hi\n"; }
         fs::resize_file(p, 100u * 1024 * 1024);
       },
       "it is larger than 64 KiB", [](const std::string& p) { return fs::file_size(p) == 100u * 1024 * 1024; }},
      // Anyone could have put their own parent password into it; root may give a file away.
      {"another user's, writable by all",
       [this](const std::string& p) {
         WriteGoodPrefs();
         ASSERT_EQ(::chown(p.c_str(), 4242, 4242), 0);
         ASSERT_EQ(::chmod(p.c_str(), 0666), 0);
       },
       "it belongs to another user",
       [](const std::string& p) {
         struct stat st {};
         return ::lstat(p.c_str(), &st) == 0 && st.st_uid == 4242 && (st.st_mode & 07777) == 0666;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.reason) == "it belongs to another user" && ::geteuid() != 0) continue;
    fs::remove_all(PrefsPath());
    c.make(PrefsPath());
    ProgramRun run;
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(run.WaitForStderr(c.reason, XServer::kStartMs)) << run.Stderr();
    EXPECT_NE(run.Stderr().find(PrefsPath()), std::string::npos) << run.Stderr();
    EXPECT_TRUE(run.Running());  // the message waits for an answer
    std::optional<int> status = DismissUntilExit(run, XServer::kStepMs);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_TRUE(c.unchanged(PrefsPath()));
    // Nothing was written next to it either (no temporary file of a save).
    for (const auto& entry : fs::directory_iterator(scratch_ / "home/.config")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == pd::PreferencesFile::kFileName || name.find(pd::PreferencesFile::kFileName) == std::string::npos)
          << name;
    }
  }
}

// The user's own settings file that others may write is made the user's alone at start, and
// the desk runs on it.
TEST_F(StartupRefusals, SettingsFileOthersMayWriteIsMadePrivate) {
  ASSERT_TRUE(x_.Start(1280, 1024));
  WriteGoodPrefs();
  ASSERT_EQ(::chmod(PrefsPath().c_str(), 0666), 0);
  const std::string before = testing_support::ScratchDir::Read(PrefsPath());
  ProgramRun run;
  ASSERT_TRUE(Start(run));
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs))) << run.Stderr();
  struct stat st {};
  ASSERT_EQ(::stat(PrefsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(testing_support::ScratchDir::Read(PrefsPath()), before);
  run.Signal(SIGTERM);
  std::optional<int> status = run.WaitForExit(XServer::kStepMs);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status)) << *status;
}

// A termination request while start-up waits (here at the message about a FIFO) ends the
// program; it is never held up by the settings file.
TEST_F(StartupRefusals, TerminationDuringStartUpEndsTheProgram) {
  ASSERT_TRUE(x_.Start(1280, 1024));
  ASSERT_EQ(::mkfifo(PrefsPath().c_str(), 0600), 0);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    ProgramRun run;
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(run.WaitForStderr("it is not a regular file", XServer::kStartMs)) << run.Stderr();
    run.Signal(sig);
    std::optional<int> status = run.WaitForExit(XServer::kStepMs);
    ASSERT_TRUE(status.has_value()) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(*status)) << *status;
  }
}

// "Documents" is a file: the message, then status 1 (a parent's quit is 0).
TEST_F(StartupRefusals, DocumentsBeingAFileEndsWithStatusOne) {
  ASSERT_TRUE(x_.Start(1280, 1024));
  ASSERT_TRUE(x_.StartWindowManager());
  fs::remove_all(scratch_ / "home/Documents");
  scratch_.Write("home/Documents", "not a folder");
  ProgramRun run;
  ASSERT_TRUE(Start(run));
  ASSERT_TRUE(run.WaitForStderr("was not able to create a directory", XServer::kStartMs)) << run.Stderr();
  std::optional<int> status = DismissUntilExit(run, XServer::kStepMs);
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 1);
}

// SIGINT and SIGHUP take the quit road of SIGTERM: the desk closes, the status is 0 and the
// settings file is left as it was (a quit by signal saves nothing).
// The server here resets whenever its last client leaves, as an ordinary one does: the
// second start comes right after the first program, the only client, has gone, and must
// still find the display.
TEST_F(StartupRefusals, InterruptAndHangUpQuitLikeTermination) {
  ASSERT_TRUE(x_.Start(1280, 1024, /*resetWhenEmpty=*/true));
  WriteGoodPrefs();
  for (int sig : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    ProgramRun run;
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
    const std::string before = testing_support::ScratchDir::Read(PrefsPath());
    run.Signal(sig);
    std::optional<int> status = run.WaitForExit(XServer::kStepMs);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(testing_support::ScratchDir::Read(PrefsPath()), before);
  }
}

// No display, or one nobody serves: one line, status 1, no abort inside the toolkit.
TEST_F(StartupRefusals, MissingOrDeadDisplayEndsWithOneLine) {
  WriteGoodPrefs();
  struct Case {
    const char* name;
    const char* display;
  };
  const Case cases[] = {{"unset", ProgramRun::kUnset}, {"empty", ""}, {"nobody serves it", ":1999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    ASSERT_TRUE(Start(run, {{"DISPLAY", c.display}, {"QT_QPA_PLATFORM", ProgramRun::kUnset}}));
    std::optional<int> status = run.WaitForExit(XServer::kStartMs);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status)) << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string err = run.Stderr();
    EXPECT_EQ(err.rfind("pippadoon: cannot start:", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// The X server goes away under a running desk: one line, status 1, no crash while the
// windows of the dead connection would be destroyed.
TEST_F(StartupRefusals, LostXServerEndsWithOneLineAndStatusOne) {
  ASSERT_TRUE(x_.Start(1280, 1024));
  WriteGoodPrefs();
  ProgramRun run;
  ASSERT_TRUE(Start(run));
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
  x_.KillServerOnly();
  std::optional<int> status = run.WaitForExit(XServer::kStepMs);
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status)) << *status << "\n" << run.Stderr();
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_NE(run.Stderr().find(pf::DisplayConnection::kLostLine), std::string::npos) << run.Stderr();
}

}  // namespace
