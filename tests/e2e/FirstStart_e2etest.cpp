// A first start of the real program end to end: the first-run assistant asks for the parent
// password twice and opens the parents' settings; Save writes the preferences file (the
// password only as its hash, readable by the user alone); the next start shows no assistant,
// and the parents' button, a wrong and then the right password and Quit end the program with
// status 0.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "platform/lock/PasswordHash.h"
#include "support/DeskOnScreen.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FocusRingAround;
using testing_support::PixelsOfColour;
using testing_support::WindowManager;
using testing_support::XServer;

constexpr const char* kAssistantTitle = "Pippadoon Setup Assistant";
// The main window, 1024 x 768, centred on the 1280 x 1024 screen.
constexpr int kMainLeft = 128;
constexpr int kMainTop = 128;
// The settings panel on the main window.
constexpr int kSettingsLeft = 52, kSettingsTop = 50;

class FirstStartEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    exe_ = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe_, nullptr);
    fs::create_directories(scratch_ / "home/Documents");
    fs::create_directories(scratch_ / "home/.config");
    ASSERT_TRUE(x_.Start(1280, 1024));
    ASSERT_TRUE(x_.StartWindowManager(Manager()));
  }
  virtual WindowManager Manager() const { return WindowManager::kOpenbox; }

  pid_t StartProgram() {
    return x_.StartProgram(exe_, {},
                           {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
  }
  std::string PrefsPath() const { return scratch_ / ("home/.config/" + pd::PreferencesFile::kFileName); }

  // Waits for the window named `name`; its place on the screen, or an empty rectangle.
  QRect WaitForWindow(const std::string& name, int timeoutMs) {
    QRect found;
    XServer::WaitFor([&] {
      for (const auto& w : x_.WindowsNamed(name)) {
        if (w.width > 100) found = QRect(w.x, w.y, w.width, w.height);
      }
      return !found.isEmpty();
    }, timeoutMs);
    return found;
  }
  // Waits until the window named `name` has the keyboard: keys typed then reach it.
  bool WaitUntilActive(const std::string& name, int timeoutMs) {
    return XServer::WaitFor([&] {
      const uint32_t active = x_.ActiveWindow();
      for (const auto& w : x_.WindowsNamed(name)) {
        if (w.width > 100 && w.id == active) return true;
      }
      return false;
    }, timeoutMs);
  }
  // The main window is active and in front (its art, not the black backdrop, at its centre):
  // a click there reaches it.
  bool WaitForMainWindowInFront(int timeoutMs) {
    return WaitUntilActive("Pippadoon", timeoutMs) &&
           !x_.WaitForScreen([](const QImage& s) { return testing_support::DeskShown(s); }, timeoutMs).isNull() &&
           testing_support::DeskShown(x_.Screenshot());
  }

  // A click, in a run of xdotool of its own; the pointer then leaves for the corner of the
  // screen, so what a step waits for is the click's effect, never the hover look of what it
  // clicked. Keys are typed only once the click's effect shows (FocusRingAround).
  void ClickAt(int x, int y) {
    x_.Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1", "mousemove", "5", "5"});
  }
  void ClickOn(const QRect& target) { ClickAt(target.center().x(), target.center().y()); }
  // A place on the assistant (window coordinates) on the screen.
  static QRect On(const QRect& assistant, int x, int y, int width, int height) {
    return QRect(assistant.x() + x, assistant.y() + y, width, height);
  }
  void Type(const std::string& text) { x_.Xdotool({"type", "--delay", "30", text}); }
  void Key(const std::string& key) { x_.Xdotool({"key", key}); }
  void SaveShot(const char* name) {
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      x_.Screenshot().save(QString(dir) + "/" + name);
  }
  // Waits until `shows` holds for the screen; a screenshot for the coordinator when it does not.
  template <class Shows>
  bool Shown(Shows shows, const char* shot) {
    if (shows(x_.WaitForScreen(shows))) return true;
    SaveShot(shot);
    return false;
  }

  // The assistant's pages, told apart by the words of its step number ("Step 1 of 3" in white,
  // the later ones in a white one shade off) and by what its fields show.
  struct Assistant {
    QRect stepNumber, passwordField, confirmationField;
    explicit Assistant(const QRect& on)
        : stepNumber(On(on, 509, 12, 106, 20)),
          passwordField(On(on, 287, 243, 182, 22)),
          confirmationField(On(on, 287, 277, 182, 22)) {}
    bool FirstPage(const QImage& s) const {
      return PixelsOfColour(s, stepNumber, kWhite) >= 20 && PixelsOfColour(s, stepNumber, kAlmostWhite) == 0;
    }
    bool LaterPage(const QImage& s) const { return PixelsOfColour(s, stepNumber, kAlmostWhite) >= 20; }
    // The password page with the keyboard in `field`, which shows `bullets` typed characters,
    // and the other field `otherBullets`.
    bool PasswordPage(const QImage& s, const QRect& field, int bullets, int otherBullets) const {
      const QRect& other = field == passwordField ? confirmationField : passwordField;
      return LaterPage(s) && FocusRingAround(s, field) && Bullets(s, field) == bullets &&
             Bullets(s, other) == otherBullets;
    }
    // How many characters a password field shows: its red bullets along its middle.
    static int Bullets(const QImage& s, const QRect& field) {
      int runs = 0;
      bool inRun = false;
      const int y = field.top() + field.height() / 2;
      for (int x = field.left() + 2; x < field.right() - 1; ++x) {
        const QRgb p = s.pixel(x, y);
        const bool red = qRed(p) > 200 && qGreen(p) < 128 && qBlue(p) < 128;
        runs += red && !inRun;
        inRun = red;
      }
      return runs;
    }
    static constexpr QRgb kWhite = qRgb(255, 255, 255);
    static constexpr QRgb kAlmostWhite = qRgb(255, 255, 254);
  };

  // The assistant's first page shows; "Let's Go..." turns to the password page and gives its
  // first field the keyboard.
  testing::AssertionResult TurnToThePasswordPage(const QRect& on, const Assistant& assistant) {
    if (!Shown([&](const QImage& s) { return assistant.FirstPage(s); }, "e2e-first-start-no-first-page.png"))
      return testing::AssertionFailure() << "the assistant's first page did not show";
    ClickOn(On(on, 261, 105, 112, 27));
    if (!Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.passwordField, 0, 0); },
               "e2e-first-start-no-password-page.png"))
      return testing::AssertionFailure()
             << "\"Let's Go...\" did not show the password page with the keyboard in its first field";
    return testing::AssertionSuccess();
  }

  bool IncorrectLineShown(const QImage& shot) const {
    return testing_support::QuitPanelRefusalShown(shot, QPoint(kMainLeft, kMainTop));
  }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

// The same on a display without a window manager (a kiosk).
class FirstStartWithoutWindowManager : public FirstStartEndToEnd {
 protected:
  WindowManager Manager() const override { return WindowManager::kNone; }
};

TEST_F(FirstStartEndToEnd, AssistantSettingsSaveRestartAndQuitWithThePassword) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);

  // The assistant: "Let's Go...", the password twice, "Next Step...", "View Parent Settings...".
  // Each step waits for its own effect on the assistant, and for nothing else.
  const QRect on = WaitForWindow(kAssistantTitle, XServer::kStartMs);
  ASSERT_FALSE(on.isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, XServer::kStepMs))
      << "the assistant does not have the keyboard";
  const Assistant assistant(on);
  ASSERT_TRUE(TurnToThePasswordPage(on, assistant));
  Type("Tulip7");
  ASSERT_TRUE(Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.passwordField, 6, 0); },
                    "e2e-first-start-password-not-typed.png"))
      << "the password did not show in its field";
  ClickOn(assistant.confirmationField);
  ASSERT_TRUE(
      Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.confirmationField, 0, 6); },
            "e2e-first-start-confirmation-not-clicked.png"))
      << "a click on the second field did not give it the keyboard";
  Type("TULIP7");
  ASSERT_TRUE(
      Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.confirmationField, 6, 6); },
            "e2e-first-start-confirmation-not-typed.png"))
      << "the confirmation did not show in its field";
  // "Next Step..." stores the password and turns to the last page, whose step number differs.
  const QImage passwordStep = x_.Screenshot().copy(assistant.stepNumber);
  ClickOn(On(on, 261, 369, 112, 27));
  ASSERT_TRUE(Shown(
      [&](const QImage& s) { return assistant.LaterPage(s) && s.copy(assistant.stepNumber) != passwordStep; },
      "e2e-first-start-assistant-stays.png"))
      << "the last page of the assistant did not show";
  ClickOn(On(on, 401, 331, 178, 27));
  if (!XServer::WaitFor([&] { return x_.WindowsNamed(kAssistantTitle).empty(); })) {
    SaveShot("e2e-first-start-assistant-stays.png");
    FAIL() << "the assistant did not close";
  }
  ASSERT_TRUE(x_.Running(program));
  struct stat st;
  EXPECT_NE(stat(PrefsPath().c_str(), &st), 0) << "nothing is written before Save";

  // The parents' settings on the main window, once it is in front again: Save.
  ASSERT_TRUE(WaitForMainWindowInFront(XServer::kStepMs)) << "the main window did not come to the front";
  SaveShot("e2e-first-start-settings.png");
  ClickOn(QRect(kMainLeft + kSettingsLeft + 563, kMainTop + kSettingsTop + 400, 70, 20));
  if (!XServer::WaitFor([&] { return stat(PrefsPath().c_str(), &st) == 0; }))
    SaveShot("e2e-first-start-after-save.png");
  ASSERT_EQ(stat(PrefsPath().c_str(), &st), 0) << "Save wrote no preferences file";
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(PrefsPath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_TRUE(pf::PasswordHash::IsHash(lines[1])) << lines[1];
  EXPECT_EQ(lines[1].find("Tulip7"), std::string::npos);

  // SIGTERM ends this run; the next one starts with the file and shows no assistant.
  x_.StopProgram(program, XServer::kStepMs);
  program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_FALSE(WaitForWindow("Pippadoon", XServer::kStartMs).isEmpty());
  // Start-up is over once the desk is in front with the keyboard; an assistant would stand in
  // front of it by then.
  ASSERT_TRUE(WaitForMainWindowInFront(XServer::kStartMs));
  EXPECT_TRUE(x_.WindowsNamed(kAssistantTitle).empty())
      << "a start with a preferences file shows no assistant";

  // The parents' button opens the quit panel with the keyboard in its field.
  ClickAt(kMainLeft + 984 + 20, kMainTop + 18);
  const QRect quitField(QPoint(kMainLeft, kMainTop) + testing_support::kQuitPanel + QPoint(251, 59),
                        QSize(161, 22));
  ASSERT_TRUE(
      Shown([&](const QImage& s) { return FocusRingAround(s, quitField); }, "e2e-quit-panel-not-open.png"))
      << "the parents' button did not open the quit panel with the keyboard in its field";
  EXPECT_FALSE(IncorrectLineShown(x_.Screenshot()));
  Type("Wrong1");
  Key("Return");
  QImage refused = x_.WaitForScreen([&](const QImage& shot) { return IncorrectLineShown(shot); });
  EXPECT_TRUE(IncorrectLineShown(refused)) << "a wrong password shows the red line";
  EXPECT_TRUE(x_.Running(program));
  SaveShot("e2e-quit-panel-refused.png");

  // The right password, in other letter case, and Return (Quit): the program ends with 0.
  Type("tulip7");
  Key("Return");
  XServer::WaitFor([&] { return !x_.Running(program); });
  ASSERT_FALSE(x_.Running(program)) << "the program still runs after Quit";
  const int status = x_.StopProgram(program, 100);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The assistant has no way out but its last button: no title bar, so no minimise, maximise or
// close button of the window manager's, and a close request through the window manager leaves
// it as it is (its first button still answers).
TEST_F(FirstStartEndToEnd, TheAssistantCarriesNoWindowManagerButtonsAndStaysOnACloseRequest) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  const QRect on = WaitForWindow(kAssistantTitle, XServer::kStartMs);
  ASSERT_FALSE(on.isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, XServer::kStepMs));
  uint32_t id = 0;
  for (const auto& w : x_.WindowsNamed(kAssistantTitle)) id = w.width > 100 ? w.id : id;
  ASSERT_NE(id, 0u);
  EXPECT_EQ(x_.Property32(id, "_NET_FRAME_EXTENTS"), (std::vector<uint32_t>{0, 0, 0, 0}));
  SaveShot("e2e-first-start-no-title-bar.png");
  const Assistant assistant(on);
  ASSERT_TRUE(
      Shown([&](const QImage& s) { return assistant.FirstPage(s); }, "e2e-first-start-no-first-page.png"))
      << "the assistant's first page did not show";
  // The window manager passes the close request on before the click after it: it sees the
  // click first and lets it go on only once it has handled what came before.
  x_.RequestClose(id);
  ClickOn(On(on, 261, 105, 112, 27));
  EXPECT_TRUE(Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.passwordField, 0, 0); },
                    "e2e-first-start-no-password-page.png"))
      << "the assistant does not answer after the close request";
  EXPECT_TRUE(x_.Viewable(id));
  EXPECT_TRUE(x_.Running(program));
}

TEST_F(FirstStartEndToEnd, TheAssistantComesBackWhenMinimised) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_FALSE(WaitForWindow(kAssistantTitle, XServer::kStartMs).isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, XServer::kStepMs));
  uint32_t id = 0;
  for (const auto& w : x_.WindowsNamed(kAssistantTitle)) id = w.width > 100 ? w.id : id;
  ASSERT_NE(id, 0u);
  // As its title bar's minimise button, a task bar or another program would.
  ASSERT_TRUE(x_.SeesUnmapAfter(id, [&] { x_.Xdotool({"windowminimize", std::to_string(id)}); }))
      << "the window manager did not minimise the assistant";
  EXPECT_TRUE(XServer::WaitFor([&] { return x_.Viewable(id) && x_.ActiveWindow() == id; }))
      << "the assistant stayed minimised";
  EXPECT_TRUE(x_.Running(program));
}

// Keys the server sends to the main window while the assistant stands in front of it reach the
// assistant's field. The focus passes through the main window whenever it is given to it: a
// window manager gives it to the main window as the desk keeper maps that anew (openbox withdraws
// it now and then as the program starts), and another client may set it there. Without a window
// manager nothing takes such a focus away again, so every key typed meets the main window.
TEST_F(FirstStartWithoutWindowManager, KeysSentToTheMainWindowBehindTheAssistantReachItsField) {
  const pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  const QRect on = WaitForWindow(kAssistantTitle, XServer::kStartMs);
  ASSERT_FALSE(on.isEmpty()) << "no first-run assistant";
  const Assistant assistant(on);
  ASSERT_TRUE(TurnToThePasswordPage(on, assistant));
  uint32_t main = 0;
  for (const auto& w : x_.WindowsNamed("Pippadoon")) main = w.width == 1024 ? w.id : main;
  ASSERT_NE(main, 0u);
  x_.Xdotool({"windowfocus", std::to_string(main)});
  ASSERT_TRUE(XServer::WaitFor([&] { return x_.InputFocus() == main; }))
      << "the main window did not get the focus";
  Type("Tulip7");
  EXPECT_TRUE(Shown([&](const QImage& s) { return assistant.PasswordPage(s, assistant.passwordField, 6, 0); },
                    "e2e-first-start-keys-at-the-main-window.png"))
      << "keys sent to the main window did not reach the assistant's field";
  EXPECT_TRUE(x_.Running(program));
}

}  // namespace
