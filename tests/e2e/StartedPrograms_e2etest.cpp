// The real program on its own X server, as a Wayland session starts it (XDG_SESSION_TYPE=wayland):
// the web browser it opens (the parents' settings' help button opens the support site) gets the
// session's environment as it was. The program makes its own windows X11 windows by an argument
// to the toolkit, so a browser started from a session without QT_QPA_PLATFORM finds none, and one
// the session set stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "parental/ParentalTexts.h"
#include "support/DeskOnScreen.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::XServer;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
const QPoint kOrigin(128, 128);  // the 1024 x 768 main window on the 1280 x 1024 screen
// The quit panel's password field and its "Parent Preferences..." button; the settings panel
// (52, 50 on the main window), a place of its section list that shows white once it is open,
// and its help button.
const QRect kQuitField(kOrigin + testing_support::kQuitPanel + QPoint(251, 59), QSize(161, 22));
const QRect kPreferencesButton(kOrigin + testing_support::kQuitPanel + QPoint(228, 137), QSize(162, 20));
const QPoint kSectionListPlace(kOrigin + QPoint(52 + 10 + 65, 50 + 6 + 280));
const QRect kHelpButton(kOrigin + QPoint(52 + 144, 50 + 400), QSize(23, 23));

std::string X(int v) {
  return std::to_string(v);
}

// The variables in an `env` listing, one NAME=value a line.
std::map<std::string, std::string> Variables(const std::string& listing) {
  std::map<std::string, std::string> vars;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) vars[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return vars;
}

class StartedPrograms : public testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe, nullptr);
    exe_ = exe;
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    fs::create_directories(scratch_ / "home/Documents");
    // The toolkit opens a web address with xdg-open, found in PATH: this one writes down its
    // environment and its arguments, the listing last, whole.
    const std::string opener = scratch_.Write("bin/xdg-open",
                                              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nenv > "
                                              "\"$0.env.part\"\nmv \"$0.env.part\" \"$0.env\"\n");
    ::chmod(opener.c_str(), 0755);
    ASSERT_TRUE(x_.Start(kScreenWidth, kScreenHeight));
    ASSERT_TRUE(x_.StartWindowManager());
  }

  // Starts the program as a Wayland session would, with `platform` as QT_QPA_PLATFORM (kUnset:
  // none), and waits for the desk. The windows of a program that ran before are gone first: the
  // server takes them away only once it has seen that program's connection close.
  bool Start(ProgramRun& run, const std::string& platform) {
    if (!XServer::WaitFor([&] { return x_.WindowsNamed("Pippadoon").empty(); })) return false;
    const char* path = std::getenv("PATH");
    const std::map<std::string, std::string> env{
        {"DISPLAY", x_.DisplayName()},
        {"HOME", scratch_ / "home"},
        {"XDG_CONFIG_HOME", scratch_ / "home/.config"},
        {"XDG_SESSION_TYPE", "wayland"},
        {"QT_QPA_PLATFORM", platform},
        {"PATH", scratch_ / "bin" + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
    if (!run.Start(exe_, {}, env, scratch_ / "stderr")) return false;
    return testing_support::DeskShown(x_.WaitForScreen(testing_support::DeskShown, XServer::kStartMs));
  }

  // The parents' settings through the quit panel and the password, then their help button.
  void OpenTheSupportSite() {
    x_.Xdotool({"mousemove", X(kOrigin.x() + testing_support::kParentsButton.x()),
                X(kOrigin.y() + testing_support::kParentsButton.y()), "click", "1", "mousemove", "5", "5"});
    ASSERT_TRUE(XServer::WaitFor([&] {
      return testing_support::FocusRingAround(x_.Screenshot(), kQuitField);
    })) << "the quit panel did not open with the keyboard in its field";
    x_.Xdotool({"type", "--delay", "30", "secret"});
    // The password is typed (six bullets) before the button is clicked.
    ASSERT_TRUE(XServer::WaitFor([&] {
      return testing_support::PixelsOfColour(x_.Screenshot(), kQuitField, qRgb(0, 0, 0)) > 30;
    })) << "the password does not show";
    x_.Xdotool({"mousemove", X(kPreferencesButton.center().x()), X(kPreferencesButton.center().y()), "click",
                "1", "mousemove", "5", "5"});
    ASSERT_TRUE(XServer::WaitFor([&] {
      return testing_support::PixelsAre(x_.Screenshot(), {kSectionListPlace}, qRgb(255, 255, 255));
    })) << "the parents' settings did not open";
    x_.Xdotool({"mousemove", X(kHelpButton.center().x()), X(kHelpButton.center().y()), "click", "1"});
  }

  std::string exe_;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

TEST_F(StartedPrograms, TheWebBrowserGetsTheSessionsPlatformSetting) {
  struct Case {
    std::string platform;                 // the session's QT_QPA_PLATFORM, kUnset for none
    std::optional<std::string> browsers;  // what the browser gets
  };
  const Case cases[] = {{ProgramRun::kUnset, std::nullopt}, {"xcb", "xcb"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform == ProgramRun::kUnset ? "no QT_QPA_PLATFORM" : "QT_QPA_PLATFORM=" + c.platform);
    fs::remove(scratch_ / "bin/xdg-open.env");
    ProgramRun run;
    ASSERT_TRUE(Start(run, c.platform)) << "the desk did not show\n" << run.Stderr();
    // The session counts as a Wayland session: its line is on the terminal.
    EXPECT_TRUE(run.WaitForStderr(pd::kWaylandTerminalLine, XServer::kStepMs)) << run.Stderr();
    ASSERT_NO_FATAL_FAILURE(OpenTheSupportSite());
    ASSERT_TRUE(XServer::WaitFor([&] { return fs::exists(scratch_ / "bin/xdg-open.env"); }))
        << "no web browser was started\n"
        << run.Stderr();
    EXPECT_EQ(testing_support::ScratchDir::Read(scratch_ / "bin/xdg-open.args"),
              std::string(pd::kSupportURL) + "\n");
    const std::map<std::string, std::string> vars =
        Variables(testing_support::ScratchDir::Read(scratch_ / "bin/xdg-open.env"));
    const auto found = vars.find("QT_QPA_PLATFORM");
    EXPECT_EQ(found != vars.end() ? std::optional<std::string>(found->second) : std::nullopt, c.browsers);
    EXPECT_EQ(vars.count("XDG_SESSION_TYPE"), 1u) << "the listing is the browser's whole environment";
    EXPECT_TRUE(run.Running()) << run.Stderr();
  }
}

}  // namespace
