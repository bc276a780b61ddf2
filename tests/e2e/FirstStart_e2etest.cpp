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
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "platform/PasswordHash.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::XServer;

constexpr const char* kAssistantTitle = "Pippadoon Setup Assistant";
// The main window, 1024 x 768, centred on the 1280 x 1024 screen.
constexpr int kMainLeft = 128;
constexpr int kMainTop = 128;
// The settings panel and the quit panel on the main window.
constexpr int kSettingsLeft = 52, kSettingsTop = 50;
constexpr int kQuitLeft = 119, kQuitTop = 151;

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
    for (int waited = 0; waited <= timeoutMs; waited += 100) {
      for (const auto& w : x_.WindowsNamed(name)) {
        if (w.width > 100) return QRect(w.x, w.y, w.width, w.height);
      }
      usleep(100 * 1000);
    }
    return {};
  }

  void ClickAt(int x, int y) {
    x_.Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    usleep(300 * 1000);
  }
  void Type(const std::string& text) {
    x_.Xdotool({"type", "--delay", "30", text});
    usleep(200 * 1000);
  }
  void Key(const std::string& key) {
    x_.Xdotool({"key", key});
    usleep(300 * 1000);
  }
  void SaveShot(const char* name) {
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      x_.Screenshot().save(QString(dir) + "/" + name);
  }

  // Whether the quit panel's red line shows: pure red pixels inside its text box (well inside
  // the panel's red frame).
  bool IncorrectLineShown(const QImage& shot) const {
    if (shot.isNull()) return false;
    const int left = kMainLeft + kQuitLeft + 40, top = kMainTop + kQuitTop + 104;
    for (int y = top; y < top + 20; ++y) {
      for (int x = left; x < left + 380; ++x) {
        const QRgb p = shot.pixel(x, y);
        if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) return true;
      }
    }
    return false;
  }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

TEST_F(FirstStartEndToEnd, AssistantSettingsSaveRestartAndQuitWithThePassword) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);

  // The assistant: "Let's Go...", the password twice, "Next Step...", "View Parent Settings...".
  QRect assistant = WaitForWindow(kAssistantTitle, 20000);
  ASSERT_FALSE(assistant.isEmpty()) << "no first-run assistant";
  usleep(1000 * 1000);
  ClickAt(assistant.x() + 261 + 56, assistant.y() + 105 + 13);
  Type("Tulip7");  // the password field has the focus
  ClickAt(assistant.x() + 287 + 91, assistant.y() + 277 + 11);
  Type("TULIP7");
  ClickAt(assistant.x() + 261 + 56, assistant.y() + 369 + 13);
  ClickAt(assistant.x() + 401 + 89, assistant.y() + 331 + 13);
  for (int waited = 0; waited < 5000 && !x_.WindowsNamed(kAssistantTitle).empty(); waited += 100)
    usleep(100 * 1000);
  EXPECT_TRUE(x_.WindowsNamed(kAssistantTitle).empty()) << "the assistant closes";
  ASSERT_TRUE(x_.Running(program));
  struct stat st;
  EXPECT_NE(stat(PrefsPath().c_str(), &st), 0) << "nothing is written before Save";

  // The parents' settings on the main window: Save.
  SaveShot("e2e-first-start-settings.png");
  // The desk comes to the front only after the assistant has closed; on a busy machine a
  // first click may land before it does, so the click is repeated until the file appears (a
  // second Save only writes the same settings again).
  for (int attempt = 0; attempt < 5 && stat(PrefsPath().c_str(), &st) != 0; ++attempt) {
    ClickAt(kMainLeft + kSettingsLeft + 563 + 35, kMainTop + kSettingsTop + 400 + 10);
    for (int waited = 0; waited < 2000 && stat(PrefsPath().c_str(), &st) != 0; waited += 100)
      usleep(100 * 1000);
  }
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
  ASSERT_FALSE(WaitForWindow("Pippadoon", 20000).isEmpty());
  usleep(1500 * 1000);
  EXPECT_TRUE(x_.WindowsNamed(kAssistantTitle).empty())
      << "a start with a preferences file shows no assistant";

  // The parents' button opens the quit panel with the focus in its field.
  ClickAt(kMainLeft + 984 + 20, kMainTop + 18);
  EXPECT_FALSE(IncorrectLineShown(x_.Screenshot()));
  Type("Wrong1");
  Key("Return");
  QImage refused = x_.WaitForScreen([&](const QImage& shot) { return IncorrectLineShown(shot); }, 3000);
  EXPECT_TRUE(IncorrectLineShown(refused)) << "a wrong password shows the red line";
  EXPECT_TRUE(x_.Running(program));
  SaveShot("e2e-quit-panel-refused.png");

  // The right password, in other letter case, and Return (Quit): the program ends with 0.
  Type("tulip7");
  Key("Return");
  for (int waited = 0; waited < 5000 && x_.Running(program); waited += 100) usleep(100 * 1000);
  ASSERT_FALSE(x_.Running(program)) << "the program still runs after Quit";
  const int status = x_.StopProgram(program, 100);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
