// The real program on its own X server: the new parent password typed into the parents'
// settings never reaches the X selections another client (or a middle click) can paste from.
// Selecting it with the mouse and the keys, copying, cutting, dragging, undo and redo leave
// PRIMARY and CLIPBOARD as they were (asked by a client of the test's own); the field still
// takes a new password by selecting and retyping; and a middle click on the writing page pastes
// nothing of it. The quit panel's field, which shows bullets, gives nothing either.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/lock/PasswordHash.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"
#include "support/XServer.h"

namespace {

using testing_support::XServer;

const QPoint kOrigin(128, 128);  // the 1024 x 768 main window on the 1280 x 1024 screen
// The quit panel's password field and its "Parent Preferences..." button.
const QRect kQuitField(kOrigin + testing_support::kQuitPanel + QPoint(251, 59), QSize(161, 22));
const QRect kPreferencesButton(kOrigin + testing_support::kQuitPanel + QPoint(228, 137), QSize(162, 20));
// The settings panel (52, 50 on the main window): the list of its sections, the first of them
// (Password), the new password field and Save.
const QRect kSectionList(kOrigin + QPoint(52 + 10, 50 + 6), QSize(130, 309));
const QPoint kPasswordSection(kSectionList.topLeft() + QPoint(40, 14));
const QRect kPasswordField(kOrigin + QPoint(52 + 380, 50 + 95), QSize(153, 22));
const QRect kSaveButton(kOrigin + QPoint(52 + 563, 50 + 400), QSize(70, 20));
// The help line, the sentence about what is under the pointer, and a place of the password
// page without any control.
const QRect kHelpLine(kOrigin + QPoint(52 + 20, 50 + 337), QSize(603, 38));
const QPoint kEmptyPlace(kOrigin + QPoint(52 + 300, 50 + 250));

QRect RectOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return QRect(kOrigin + QPoint(row.left, row.top), QSize(row.width, row.height));
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

std::string X(int v) {
  return std::to_string(v);
}

// The field's red text: the rightmost column that shows it, -1 for none.
int RedTextEnd(const QImage& shot, const QRect& field) {
  int end = -1;
  for (int y = field.top() + 2; y < field.bottom() - 1; ++y) {
    for (int x = field.left() + 2; x < field.right() - 1; ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90 && x > end) end = x;
    }
  }
  return end;
}

// How many pixels of `area` are dark: text written there.
int DarkIn(const QImage& shot, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
  }
  return dark;
}

// Whether some of the field shows the selection's highlight (blue).
bool HighlightIn(const QImage& shot, const QRect& field) {
  for (int y = field.top() + 2; y < field.bottom() - 1; ++y) {
    for (int x = field.left() + 2; x < field.right() - 1; ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20) return true;
    }
  }
  return false;
}

class ParentPasswordOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    ASSERT_TRUE(desk_.Start(prefs, XServer::kStartMs, /*windowManager=*/true));
  }

  static std::string PrefsName() { return "home/.config/" + pd::PreferencesFile::kFileName; }
  // The stored password: the second line of the preferences file.
  std::string StoredPassword() const {
    std::ifstream in(desk_.Scratch() / PrefsName());
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    return line;
  }

  // xdotool commands in one run: one connection, so the server takes them in this order. A
  // "type" takes every word after it as text: it comes last.
  void Input(const std::vector<std::string>& commands) { x_.Xdotool(commands); }
  static std::vector<std::string> At(QPoint p) { return {"mousemove", X(p.x()), X(p.y())}; }

  // What a paste in another client would get from each selection: nothing of the password.
  void ExpectNothingToPaste(const std::string& after) {
    for (const char* selection : {"PRIMARY", "CLIPBOARD"}) {
      const std::optional<std::string> text = x_.SelectionText(selection);
      ASSERT_TRUE(text.has_value()) << selection << " got no answer after " << after;
      EXPECT_EQ(*text, "") << selection << " holds text after " << after;
    }
  }

  // The keys `keys` on the settings field, then End and one more letter; waits until that
  // letter shows: every key before it has been handled by then.
  bool KeyStep(std::vector<std::string> keys, char letter) {
    const int before = RedTextEnd(x_.Screenshot(), kPasswordField);
    keys.insert(keys.end(), {"key", "End", "type", std::string(1, letter)});
    Input(keys);
    return XServer::WaitFor([&] { return RedTextEnd(x_.Screenshot(), kPasswordField) > before; });
  }

  // Under openbox a click waits until the window manager lets it go on, while keys sent after
  // it do not wait (FocusRingAround): so mouse input is never followed by keys in one run. Its
  // end is seen on the help line instead: the pointer ends on Save, whose help then shows, and
  // goes back to an empty place of the panel, where the standing help shows again. Both looks
  // are learnt from a known start: a click on the password field, which its focus frame shows
  // to have been handled with all motion before it, then one motion at a time, each of which
  // changes the help line once.
  QImage HelpLine() const { return x_.Screenshot().copy(kHelpLine); }
  bool LearnSaveHelp() {
    std::vector<std::string> click = At(kPasswordField.center());
    click.insert(click.end(), {"click", "1"});
    Input(click);
    if (!XServer::WaitFor([&] { return testing_support::FocusRingAround(x_.Screenshot(), kPasswordField); }))
      return false;
    const QImage fieldHelp = HelpLine();
    Input(At(kSaveButton.center()));
    if (!XServer::WaitFor([&] { return HelpLine() != fieldHelp; })) return false;
    saveHelp_ = HelpLine();
    Input(At(kEmptyPlace));
    if (!XServer::WaitFor([&] { return HelpLine() != saveHelp_; })) return false;
    standingHelp_ = HelpLine();
    return true;
  }
  bool BackToStandingHelp() {
    Input(At(kEmptyPlace));
    return XServer::WaitFor([&] { return HelpLine() == standingHelp_; });
  }
  // Runs the mouse input `commands` and waits until the program has handled all of it.
  bool MouseStep(std::vector<std::string> commands) {
    const std::vector<std::string> toSave = At(kSaveButton.center());
    commands.insert(commands.end(), toSave.begin(), toSave.end());
    Input(commands);
    return XServer::WaitFor([&] { return HelpLine() == saveHelp_; }) && BackToStandingHelp();
  }

  QImage standingHelp_;
  QImage saveHelp_;
  testing_support::DeskSession desk_;
  XServer& x_ = desk_.X();
};

TEST_F(ParentPasswordOnScreen, TheNewPasswordNeverReachesTheSelectionsOrAMiddleClick) {
  // The quit panel, with the keyboard in its field: the password, and selecting it (bullets)
  // with the keys.
  Input({"mousemove", X(kOrigin.x() + testing_support::kParentsButton.x()),
         X(kOrigin.y() + testing_support::kParentsButton.y()), "click", "1", "mousemove", "5", "5"});
  ASSERT_TRUE(XServer::WaitFor([&] { return testing_support::FocusRingAround(x_.Screenshot(), kQuitField); }))
      << "the quit panel did not open with the keyboard in its field";
  Input({"key", "--delay", "30", "s", "e", "c", "r", "e", "t", "ctrl+a", "ctrl+c"});
  ASSERT_TRUE(XServer::WaitFor([&] { return HighlightIn(x_.Screenshot(), kQuitField); }))
      << "the quit panel's field shows no selection";
  // End takes the selection away once the copy before it has been handled.
  Input({"key", "End"});
  ASSERT_TRUE(XServer::WaitFor([&] { return !HighlightIn(x_.Screenshot(), kQuitField); }));
  ExpectNothingToPaste("selecting the quit panel's password");

  // The parents' settings, and their password page: the new password, shown as typed in red.
  std::vector<std::string> open = At(kPreferencesButton.center());
  open.insert(open.end(), {"click", "1", "mousemove", "5", "5"});
  Input(open);
  ASSERT_TRUE(XServer::WaitFor([&] {
    return testing_support::PixelsAre(x_.Screenshot(), {kSectionList.topLeft() + QPoint(65, 280)},
                                      qRgb(255, 255, 255));
  })) << "the parents' settings did not open";
  std::vector<std::string> passwordPage = At(kPasswordSection);
  passwordPage.insert(passwordPage.end(), {"click", "1", "mousemove", "5", "5"});
  Input(passwordPage);
  ASSERT_TRUE(XServer::WaitFor([&] {
    return testing_support::PixelsAre(x_.Screenshot(),
                                      {kPasswordField.center(), kPasswordField.topLeft() + QPoint(4, 4)},
                                      qRgb(255, 255, 255));
  })) << "the password page did not show";
  ASSERT_TRUE(LearnSaveHelp()) << "no help for Save";
  std::vector<std::string> click = At(kPasswordField.center());
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(MouseStep(click));
  Input({"type", "--delay", "30", "Tulip7"});
  ASSERT_TRUE(XServer::WaitFor([&] {
    return RedTextEnd(x_.Screenshot(), kPasswordField) > kPasswordField.left() + 30;
  })) << "the typed password does not show";

  // Selected with the mouse: a double click on a word (as when the parent means to retype it),
  // a triple click, a drag across the text, a drag of the selection out of the field.
  const QPoint onText = kPasswordField.topLeft() + QPoint(16, 11);
  std::vector<std::string> doubleClick = At(onText);
  doubleClick.insert(doubleClick.end(), {"click", "--repeat", "2", "--delay", "60", "1"});
  ASSERT_TRUE(MouseStep(doubleClick));
  EXPECT_TRUE(HighlightIn(x_.Screenshot(), kPasswordField)) << "the double click selected nothing";
  ExpectNothingToPaste("a double click");
  std::vector<std::string> tripleClick = At(onText);
  tripleClick.insert(tripleClick.end(), {"click", "--repeat", "3", "--delay", "60", "1"});
  ASSERT_TRUE(MouseStep(tripleClick));
  ExpectNothingToPaste("a triple click");
  std::vector<std::string> drag = At(kPasswordField.topLeft() + QPoint(3, 11));
  drag.insert(drag.end(), {"mousedown", "1", "mousemove", X(onText.x() + 30), X(onText.y()), "mousemove",
                           X(kPasswordField.right() - 3), X(onText.y()), "mouseup", "1"});
  ASSERT_TRUE(MouseStep(drag));
  EXPECT_TRUE(HighlightIn(x_.Screenshot(), kPasswordField)) << "the drag selected nothing";
  ExpectNothingToPaste("dragging across the text");
  std::vector<std::string> dragAway = At(onText);
  dragAway.insert(dragAway.end(),
                  {"mousedown", "1", "mousemove", X(onText.x() + 30), X(onText.y()), "mousemove",
                   X(kPasswordField.right() + 60), X(onText.y()), "mouseup", "1"});
  ASSERT_TRUE(MouseStep(dragAway));
  ExpectNothingToPaste("dragging the selection away");

  // Selected with the keys, copied, cut: nothing leaves, and cut takes nothing out.
  ASSERT_TRUE(KeyStep({"key", "ctrl+a", "ctrl+c", "ctrl+Insert"}, 'a'));
  ExpectNothingToPaste("select all and copy");
  ASSERT_TRUE(KeyStep({"key", "shift+Left", "shift+Left", "shift+Home", "ctrl+shift+Right"}, 'b'));
  ExpectNothingToPaste("selecting with shifted keys");
  // Retyped over, the text comes back with undo (selected, as it was), goes with redo and comes
  // back again; the word keys move and select in it. The letter shows after the whole text.
  ASSERT_TRUE(KeyStep(
      {"key", "ctrl+a", "x", "ctrl+z", "ctrl+shift+z", "ctrl+z", "ctrl+shift+Left", "ctrl+Left"}, 'c'))
      << "undo did not bring the text back";
  ExpectNothingToPaste("undo, redo and the word keys");
  const int whole = RedTextEnd(x_.Screenshot(), kPasswordField);
  ASSERT_TRUE(KeyStep({"key", "ctrl+a", "ctrl+x", "shift+Delete"}, 'd'));
  ExpectNothingToPaste("cutting");
  EXPECT_GT(RedTextEnd(x_.Screenshot(), kPasswordField), whole) << "cut took the text away";

  // Selecting and retyping sets the new password: Save stores it.
  Input({"key", "ctrl+a", "type", "--delay", "30", "Rose5"});
  ASSERT_TRUE(XServer::WaitFor([&] {
    const int end = RedTextEnd(x_.Screenshot(), kPasswordField);
    return end > kPasswordField.left() + 20 && end < whole;
  })) << "the retyped password does not show";
  std::vector<std::string> save = At(kSaveButton.center());
  save.insert(save.end(), {"click", "1", "mousemove", "5", "5"});
  Input(save);
  ASSERT_TRUE(XServer::WaitFor([&] { return pf::PasswordHash::Verify(StoredPassword(), "Rose5"); }))
      << "Save did not store the retyped password";
  ExpectNothingToPaste("saving");

  // The writing page: a word typed, a middle click after it, and a double click on the word
  // (which does reach PRIMARY): the word is all there is, the middle click pasted nothing.
  const QRect writing = RectOf("TextField");
  const QRect firstLine(writing.left() + 4, writing.top() + 3, 300, 22);
  std::vector<std::string> toWriting = At(RectOf("writeButCanvas").center());
  toWriting.insert(toWriting.end(), {"click", "1", "mousemove", "5", "5"});
  Input(toWriting);
  ASSERT_TRUE(XServer::WaitFor([&] {
    return testing_support::PixelsAre(x_.Screenshot(), {writing.center()}, qRgb(255, 255, 255));
  })) << "the writing page did not show";
  Input({"type", "--delay", "30", "Hello"});
  ASSERT_TRUE(XServer::WaitFor([&] { return DarkIn(x_.Screenshot(), firstLine) > 20; }))
      << "the typed word does not show";
  std::vector<std::string> pasteAndSelect = At(firstLine.topLeft() + QPoint(200, 11));
  pasteAndSelect.insert(pasteAndSelect.end(), {"click", "2"});
  const std::vector<std::string> onWord = At(firstLine.topLeft() + QPoint(6, 11));
  pasteAndSelect.insert(pasteAndSelect.end(), onWord.begin(), onWord.end());
  pasteAndSelect.insert(pasteAndSelect.end(), {"click", "--repeat", "2", "--delay", "60", "1"});
  Input(pasteAndSelect);
  std::optional<std::string> word;
  XServer::WaitFor([&] {
    word = x_.SelectionText("PRIMARY");
    return word && !word->empty();
  });
  ASSERT_TRUE(word.has_value());
  EXPECT_EQ(*word, "Hello") << "the middle click pasted something";
}

}  // namespace
