// The real program on its own X server: a sentence typed on the writing page is saved under a
// typed name through the save dialog (Return presses Save), appears in the Write folder and in
// the writings drawer, and comes back onto the writing page from the drawer after a restart.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "framework/StyledDocument.h"
#include "mainwindow/backgroundWindow.h"
#include "support/DeskOnScreen.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;
using testing_support::XServer;

const QPoint kOrigin(128, 128);  // the 1024 x 768 main window on the 1280 x 1024 screen
const char* const kSentence = "The cat sat on the mat.";

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The rectangle of a main window control on the screen.
QRect RectOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return QRect(kOrigin + QPoint(row.left, row.top), QSize(row.width, row.height));
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

// Pixels inside `area` that are far from `background`: text written there.
int InkIn(const QImage& shot, const QRect& area, QRgb background) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += Distance(shot.pixel(x, y), background) > 200;
  }
  return ink;
}

class WritingSaveOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    exe_ = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe_, nullptr);
    fs::create_directories(scratch_ / "home/Documents");
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    ASSERT_TRUE(x_.Start(1280, 1024));
    ASSERT_TRUE(x_.StartWindowManager());
  }

  // The program started, once its main window shows; -1 when it did not start or show.
  pid_t Start() {
    pid_t pid = x_.StartProgram(
        exe_, {}, {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
    const auto windowShown = [](const QImage& s) {
      return Distance(s.pixel(kOrigin + QPoint(512, 300)), qRgb(0, 0, 0)) > 30;
    };
    if (pid > 0 && !Shows(windowShown, XServer::kStartMs)) {
      ADD_FAILURE() << "the main window did not show";
      return -1;
    }
    return pid;
  }
  // Whether the screen comes to show `pred` within `ms`.
  template <class Pred>
  bool Shows(Pred pred, int ms = XServer::kStepMs) {
    return pred(x_.WaitForScreen(pred, ms));
  }
  void ClickAt(QPoint p) {
    x_.Xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
  }
  void Click(const char* control) { ClickAt(RectOf(control).center()); }
  // The window of that title once it is up and has the keyboard; 0 when it is not within a step.
  uint32_t WaitForActiveWindow(const char* title) {
    uint32_t id = 0;
    const bool up = XServer::WaitFor(
        [&] {
          auto found = x_.WindowsNamed(title);
          id = found.empty() ? 0 : found.front().id;
          return id != 0 && x_.ActiveWindow() == id;
        });
    return up ? id : 0;
  }
  // Whether the save dialog's name field shows its focus frame: proof that the keys typed next
  // reach it. The window manager names the dialog active before the server has moved the
  // keyboard to it; keys typed in between go to the window that had it.
  bool NameFieldTakesKeys() {
    return XServer::WaitFor([&] {
      const auto save = x_.WindowsNamed("Save");
      return !save.empty() && x_.ActiveWindow() == save.front().id &&
             testing_support::FocusRingAround(x_.Screenshot(),
                                              QRect(save.front().x + 242, save.front().y + 72, 258, 34));
    });
  }
  // The first line of the writing field, inside its frame.
  QRect FirstLine() const {
    QRect field = RectOf("TextField");
    return QRect(field.left() + 4, field.top() + 3, 300, 22);
  }
  fs::path WriteFolder() const { return scratch_.Path() / "home/Documents/Pippadoon/Write"; }
  // The screen as it is, kept for whoever reads a failure.
  void SaveShot(const char* name) {
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      x_.Screenshot().save(QString(dir) + "/" + name);
  }

  const char* exe_ = nullptr;
  ScratchDir scratch_;
  XServer x_;
};

TEST_F(WritingSaveOnScreen, TypeSaveListAndReopenAWriting) {
  pid_t program = Start();
  ASSERT_GT(program, 0);
  Click("writeButCanvas");
  const QRgb white = qRgb(255, 255, 255);
  QImage shot = x_.WaitForScreen(
      [&](const QImage& s) { return Distance(s.pixel(RectOf("TextField").center()), white) == 0; });
  ASSERT_EQ(Distance(shot.pixel(RectOf("TextField").center()), white), 0) << "the writing page did not show";
  x_.Xdotool({"type", "--delay", "20", kSentence});
  shot = x_.WaitForScreen([&](const QImage& s) { return InkIn(s, FirstLine(), white) > 40; });
  ASSERT_GT(InkIn(shot, FirstLine(), white), 40) << "the typed sentence did not show";

  Click("saveButCanvas");
  const uint32_t dialog = WaitForActiveWindow("Save");
  ASSERT_NE(dialog, 0u) << "the save dialog did not come up active";
  // No title bar, so no button of the window manager's: the dialog's only way out is Save.
  EXPECT_EQ(x_.Property32(dialog, "_NET_FRAME_EXTENTS"), (std::vector<uint32_t>{0, 0, 0, 0}));
  const std::vector<uint32_t> motif = x_.Property32(dialog, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_TRUE(motif[0] & 2u) << "the decorations are not given";
  EXPECT_EQ(motif[2], 0u) << "decorations asked for";
  // A close request (a key of the window manager's, a task bar) changes nothing: the name
  // typed next still goes into the dialog.
  x_.RequestClose(dialog);
  ASSERT_TRUE(NameFieldTakesKeys()) << "the name field did not take the keyboard";
  x_.Xdotool({"type", "--delay", "20", "Cat story"});
  x_.Xdotool({"key", "Return"});
  const fs::path saved = WriteFolder() / "Cat story";
  if (!XServer::WaitFor([&] { return fs::is_regular_file(saved) && x_.WindowsNamed("Save").empty(); })) {
    SaveShot("writing-save-named.png");
    FAIL() << "no file written, or the dialog stayed (screen in writing-save-named.png)";
  }
  auto doc = fw::StyledDocument::Parse(ScratchDir::Read(saved.string()));
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->PlainText(), kSentence);

  // The drawer lists it: the first row carries a name.
  const QRect firstRow(RectOf("writeFilesListBox").topLeft() + QPoint(4, 4), QSize(200, 32));
  const QRgb rowColour = qRgb(237, 243, 254);
  Click("writingDrawerBut");
  shot = x_.WaitForScreen([&](const QImage& s) { return InkIn(s, firstRow, rowColour) > 40; });
  EXPECT_GT(InkIn(shot, firstRow, rowColour), 40) << "the drawer does not list the writing";
  EXPECT_EQ(x_.StopProgram(program, XServer::kStepMs), 0);

  // A new run starts with an empty writing page; the drawer opens the saved writing onto it.
  program = Start();
  ASSERT_GT(program, 0);
  Click("writingDrawerBut");
  shot = x_.WaitForScreen([&](const QImage& s) { return InkIn(s, firstRow, rowColour) > 40; });
  ASSERT_GT(InkIn(shot, firstRow, rowColour), 40);
  ClickAt(firstRow.center());
  const QRect open = RectOf("writeOpenBut");
  const QImage before = shot;
  ASSERT_TRUE(Shows(
      [&](const QImage& s) { return Distance(s.pixel(open.center()), before.pixel(open.center())) > 30; }))
      << "choosing the writing did not show the Open button";
  Click("writeOpenBut");
  shot = x_.WaitForScreen([&](const QImage& s) { return InkIn(s, FirstLine(), white) > 40; });
  EXPECT_GT(InkIn(shot, FirstLine(), white), 40) << "the writing did not come back onto the page";
  EXPECT_EQ(x_.StopProgram(program, XServer::kStepMs), 0);
}

// The question before a drawer's open replaces edited text is answered only by Yes or No: a
// window manager's close request leaves it up, so Return still answers Yes and the edits are
// saved, never thrown away.
TEST_F(WritingSaveOnScreen, ACloseRequestOnTheSaveFirstQuestionKeepsTheEdits) {
  fw::StyledDocument story;
  fw::StyledRun run;
  run.text = "Once upon a time";
  story.Append(run);
  scratch_.Write("home/Documents/Pippadoon/Write/Story", story.Serialize());
  pid_t program = Start();
  ASSERT_GT(program, 0);
  Click("writeButCanvas");
  const QRgb white = qRgb(255, 255, 255);
  QImage shot = x_.WaitForScreen(
      [&](const QImage& s) { return Distance(s.pixel(RectOf("TextField").center()), white) == 0; });
  ASSERT_EQ(Distance(shot.pixel(RectOf("TextField").center()), white), 0) << "the writing page did not show";
  x_.Xdotool({"type", "--delay", "20", "My edits"});
  ASSERT_GT(InkIn(x_.WaitForScreen([&](const QImage& s) { return InkIn(s, FirstLine(), white) > 40; }),
                  FirstLine(), white),
            40);

  const QRect firstRow(RectOf("writeFilesListBox").topLeft() + QPoint(4, 4), QSize(200, 32));
  Click("writingDrawerBut");
  shot =
      x_.WaitForScreen([&](const QImage& s) { return InkIn(s, firstRow, qRgb(237, 243, 254)) > 40; });
  ASSERT_GT(InkIn(shot, firstRow, qRgb(237, 243, 254)), 40) << "the drawer does not list the writing";
  ClickAt(firstRow.center());
  const QRect open = RectOf("writeOpenBut");
  const QImage before = shot;
  ASSERT_TRUE(Shows(
      [&](const QImage& s) { return Distance(s.pixel(open.center()), before.pixel(open.center())) > 30; }))
      << "choosing the writing did not show the Open button";
  Click("writeOpenBut");
  const uint32_t ask = WaitForActiveWindow("Save Old One First?");
  ASSERT_NE(ask, 0u) << "the question did not come up active";
  x_.RequestClose(ask);
  // Return answers the question still there: Yes opens the save dialog for the edits.
  x_.Xdotool({"key", "Return"});
  ASSERT_TRUE(XServer::WaitFor([&] { return !x_.WindowsNamed("Save").empty(); }))
      << "the question was gone before Return: the close request answered it";
  EXPECT_TRUE(x_.WindowsNamed("Save Old One First?").empty());
  ASSERT_TRUE(NameFieldTakesKeys()) << "the name field did not take the keyboard";
  x_.Xdotool({"type", "--delay", "20", "Edits"});
  x_.Xdotool({"key", "Return"});
  const fs::path saved = WriteFolder() / "Edits";
  ASSERT_TRUE(XServer::WaitFor([&] { return fs::is_regular_file(saved) && x_.WindowsNamed("Save").empty(); }));
  auto doc = fw::StyledDocument::Parse(ScratchDir::Read(saved.string()));
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->PlainText(), "My edits");
  EXPECT_EQ(x_.StopProgram(program, XServer::kStepMs), 0);
}

}  // namespace
