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
#include "platform/PasswordHash.h"
#include "support/DeskOnScreen.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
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
    ASSERT_TRUE(x_.StartWindowManager());
  }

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

  // Input goes out in order and the program takes it in that order: a click and the keys
  // after it need no pause between them. The pointer then leaves for the corner of the screen,
  // so what a step waits for is the click's effect, never the hover look of what it clicked.
  void ClickAt(int x, int y) {
    x_.Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1", "mousemove", "5", "5"});
  }
  QImage Area(const QRect& area) const { return x_.Screenshot().copy(area); }
  // A place on the assistant (window coordinates) on the screen.
  static QRect On(const QRect& assistant, int x, int y, int width, int height) {
    return QRect(assistant.x() + x, assistant.y() + y, width, height);
  }
  // Clicks the middle of `target` until `done()`, the click's effect, holds. On a loaded machine
  // a click into the assistant has been seen to have no effect about once in a hundred starts
  // (each xdotool run is a connection of its own, and the server may handle a later run's
  // input first): a click that showed nothing within 10 s is made again, at most three times,
  // and said in the output.
  template <class Done>
  bool ClickUntil(const QRect& target, Done done, const char* what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(target.center().x(), target.center().y());
      if (XServer::WaitFor(done, 10000)) return true;
      std::cout << "the click on " << what << " showed nothing within 10 s\n";
    }
    return false;
  }
  // Clicks `target` until `shows`, the part of the assistant the click changes, changes.
  bool ClickUntilChanged(const QRect& target, const QRect& shows, const char* what) {
    const QImage before = Area(shows);
    return ClickUntil(target, [&] { return Area(shows) != before; }, what);
  }
  // Clicks into `field`, empties it and types `text`, in one run of xdotool: one connection to
  // the server, so the keys cannot overtake the click.
  void FillField(const QRect& field, const std::string& text) {
    x_.Xdotool({"mousemove", std::to_string(field.center().x()), std::to_string(field.center().y()), "click", "1",
                "mousemove", "5", "5", "key", "--repeat", "24", "BackSpace", "type", "--delay", "30", text});
  }
  void Type(const std::string& text) { x_.Xdotool({"type", "--delay", "30", text}); }
  void Key(const std::string& key) { x_.Xdotool({"key", key}); }
  void SaveShot(const char* name) {
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      x_.Screenshot().save(QString(dir) + "/" + name);
  }

  bool IncorrectLineShown(const QImage& shot) const {
    return testing_support::QuitPanelRefusalShown(shot, QPoint(kMainLeft, kMainTop));
  }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

TEST_F(FirstStartEndToEnd, AssistantSettingsSaveRestartAndQuitWithThePassword) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);

  // The assistant: "Let's Go...", the password twice, "Next Step...", "View Parent Settings...".
  QRect assistant = WaitForWindow(kAssistantTitle, 60000);
  ASSERT_FALSE(assistant.isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, 60000)) << "the assistant does not have the keyboard";
  // Drawn: its first page is not plain black.
  ASSERT_TRUE(XServer::WaitFor([&] { return Area(assistant).pixel(assistant.width() / 2, assistant.height() / 2) != qRgb(0, 0, 0); }, 60000));
  // Each step waits for its own effect: the caret blinking in a field changes the assistant
  // at any time, so only the part a step changes is watched.
  const QRect passwordField = On(assistant, 287, 243, 182, 22);
  const QRect confirmationField = On(assistant, 287, 277, 182, 22);
  const QRect stepNumber = On(assistant, 509, 12, 106, 20);  // "Step 2 of 3", then "Step 3 of 3"
  ASSERT_TRUE(ClickUntilChanged(On(assistant, 261, 105, 112, 27), passwordField, "Let's Go"));
  // Both passwords, then "Next Step...". On a loaded machine typed keys have been seen to land
  // in the other field (about once in a hundred starts; cause not found yet): the assistant
  // then says the passwords differ and stays on its page, and the step is made again from
  // empty fields, said in the output.
  bool lastPage = false;
  for (int attempt = 0; attempt < 3 && !lastPage; ++attempt) {
    if (attempt > 0) std::cout << "the assistant did not take both passwords; typing them again\n";
    FillField(passwordField, "Tulip7");
    FillField(confirmationField, "TULIP7");
    lastPage = ClickUntilChanged(On(assistant, 261, 369, 112, 27), stepNumber, "Next Step");
  }
  if (!lastPage) {
    SaveShot("e2e-first-start-assistant-stays.png");
    FAIL() << "the last page of the assistant did not show";
  }
  if (!ClickUntil(On(assistant, 401, 331, 178, 27), [&] { return x_.WindowsNamed(kAssistantTitle).empty(); },
                  "View Parent Settings")) {
    SaveShot("e2e-first-start-assistant-stays.png");
    ADD_FAILURE() << "the assistant closes";
  }
  ASSERT_TRUE(x_.Running(program));
  struct stat st;
  EXPECT_NE(stat(PrefsPath().c_str(), &st), 0) << "nothing is written before Save";

  // The parents' settings on the main window, once it is in front again: Save.
  ASSERT_TRUE(WaitForMainWindowInFront(60000)) << "the main window did not come to the front";
  SaveShot("e2e-first-start-settings.png");
  if (!ClickUntil(QRect(kMainLeft + kSettingsLeft + 563, kMainTop + kSettingsTop + 400, 70, 20),
                  [&] { return stat(PrefsPath().c_str(), &st) == 0; }, "Save"))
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
  x_.StopProgram(program, 10000);
  program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_FALSE(WaitForWindow("Pippadoon", 60000).isEmpty());
  // Start-up is over once the desk is in front with the keyboard; an assistant would stand in
  // front of it by then.
  ASSERT_TRUE(WaitForMainWindowInFront(60000));
  EXPECT_TRUE(x_.WindowsNamed(kAssistantTitle).empty())
      << "a start with a preferences file shows no assistant";

  // The parents' button opens the quit panel with the focus in its field.
  ClickAt(kMainLeft + 984 + 20, kMainTop + 18);
  EXPECT_FALSE(IncorrectLineShown(x_.Screenshot()));
  Type("Wrong1");
  Key("Return");
  QImage refused = x_.WaitForScreen([&](const QImage& shot) { return IncorrectLineShown(shot); }, 15000);
  EXPECT_TRUE(IncorrectLineShown(refused)) << "a wrong password shows the red line";
  EXPECT_TRUE(x_.Running(program));
  SaveShot("e2e-quit-panel-refused.png");

  // The right password, in other letter case, and Return (Quit): the program ends with 0.
  Type("tulip7");
  Key("Return");
  XServer::WaitFor([&] { return !x_.Running(program); }, 30000);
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
  QRect assistant = WaitForWindow(kAssistantTitle, 60000);
  ASSERT_FALSE(assistant.isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, 60000));
  uint32_t id = 0;
  for (const auto& w : x_.WindowsNamed(kAssistantTitle)) id = w.width > 100 ? w.id : id;
  ASSERT_NE(id, 0u);
  EXPECT_EQ(x_.Property32(id, "_NET_FRAME_EXTENTS"), (std::vector<uint32_t>{0, 0, 0, 0}));
  SaveShot("e2e-first-start-no-title-bar.png");
  x_.RequestClose(id);
  ASSERT_TRUE(XServer::WaitFor([&] { return Area(assistant).pixel(assistant.width() / 2, assistant.height() / 2) != qRgb(0, 0, 0); }, 60000));
  const QRect passwordField = On(assistant, 287, 243, 182, 22);
  EXPECT_TRUE(ClickUntilChanged(On(assistant, 261, 105, 112, 27), passwordField, "Let's Go"))
      << "the assistant does not answer after the close request";
  EXPECT_TRUE(x_.Viewable(id));
  EXPECT_TRUE(x_.Running(program));
}

TEST_F(FirstStartEndToEnd, TheAssistantComesBackWhenMinimised) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_FALSE(WaitForWindow(kAssistantTitle, 60000).isEmpty()) << "no first-run assistant";
  ASSERT_TRUE(WaitUntilActive(kAssistantTitle, 60000));
  uint32_t id = 0;
  for (const auto& w : x_.WindowsNamed(kAssistantTitle)) id = w.width > 100 ? w.id : id;
  ASSERT_NE(id, 0u);
  // As its title bar's minimise button, a task bar or another program would.
  ASSERT_TRUE(x_.SeesUnmapAfter(id, [&] { x_.Xdotool({"windowminimize", std::to_string(id)}); }))
      << "the window manager did not minimise the assistant";
  EXPECT_TRUE(XServer::WaitFor([&] { return x_.Viewable(id) && x_.ActiveWindow() == id; }, 30000))
      << "the assistant stayed minimised";
  EXPECT_TRUE(x_.Running(program));
}

}  // namespace
