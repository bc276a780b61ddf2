// The document drawers: what the lists show and how their rows are coloured, Erase, and the
// writings drawer's preview, Open and save-before-open window (Yes and No).
#include <gtest/gtest.h>

#include <QWidget>
#include <optional>

#include "assets/Pictures.h"
#include "documents/DrawerList.h"
#include "documents/saveOverWindow.h"
#include "documents/savePartWindow.h"
#include "framework/Canvas.h"
#include "documents/WritingFile.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/MessageBox.h"
#include "framework/OutsideText.h"
#include "framework/StyledDocument.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/LockedFolder.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::MainWindowFixture;
namespace fs = std::filesystem;

// A writing of the framework's styled-text form with one bold run.
std::string Writing(const std::string& text, bool bold = false) {
  // Builds one Courier run of size 20, bold only when asked, and returns the serialized document.
  // These bytes are what the tests store as files and later compare with the text field's
  // StyledText after an open.
  fw::StyledDocument doc;
  fw::StyledRun run;
  run.text = text;
  run.font = "Courier";
  run.size = 20;
  run.bold = bold;
  doc.Append(run);
  return doc.Serialize();
}

class Drawers : public MainWindowFixture {
 protected:
  // Every drawer test writes into Docs()/Write, Draw or Paint. Put opens its file directly and
  // does not make folders, so those sub-folders have to exist already.
  Drawers() : MainWindowFixture({.linked = true, .kindFolders = true}) {}

  fw::Listbox& List(const char* name = "writeFilesListBox") { return Control<fw::Listbox>(name); }
  // Reads the rows in index order, so a comparison checks their order as well as their names.
  std::vector<std::string> Rows(const char* name = "writeFilesListBox") {
    std::vector<std::string> rows;
    for (int i = 0; i < List(name).ListCount(); ++i) rows.push_back(List(name).List(i));
    return rows;
  }
  // Writes the bytes in binary mode, replacing any file of that name. The temporary stream closes
  // at the end of the statement, so the file is complete before the handler under test reads it.
  // If the sub-folder is missing, the stream fails to open and nothing is written.
  void Put(const char* sub, const std::string& name, const std::string& bytes) {
    std::ofstream(Docs() / sub / name, std::ios::binary) << bytes;
  }
  // Picks a row by its text rather than its index, because the list sorts its rows. The ASSERT
  // leaves only this helper when the row is missing, so the calling test goes on and its later
  // checks report the failure too.
  void Choose(const std::string& row) {
    auto rows = Rows();
    auto it = std::find(rows.begin(), rows.end(), row);
    ASSERT_NE(it, rows.end()) << row;
    List().SetListIndex(static_cast<int>(it - rows.begin()));
  }
  // Visibility here is the control's own flag, which is what the drawer toggles for its "?" text
  // and its buttons.
  bool Shown(const char* name) { return Control(name).Visible(); }
  // The drawer in its no-selection state: empty preview, "?", no buttons.
  void ExpectNothingChosen() {
    EXPECT_EQ(Control<fw::EditField>("writeFilesPreviewText").Text(), "");
    EXPECT_TRUE(Shown("noWritingChosenText"));
    EXPECT_FALSE(Shown("writeOpenBut"));
    EXPECT_FALSE(Shown("writeDeleteBut"));
  }
  // Returns the first open save-before-open window, or nullptr when none is showing. The tests
  // wait for nullptr to know the question has been answered.
  pd::saveOverWindow* AskWindow() {
    for (fw::Window* w : fw::Window::OpenWindows()) {
      if (auto* ask = dynamic_cast<pd::saveOverWindow*>(w)) return ask;
    }
    return nullptr;
  }
};

TEST_F(Drawers, ListRegularFilesOnlyInTheOrderAPersonExpectsForEachKind) {
  const struct {
    const char* sub;
    const char* list;
    // The three drawer buttons share this handler shape, so one member pointer per row lets the
    // same loop open each drawer.
    bool (pd::backgroundWindow::*button)(int, int);
  } drawers[] = {
      {"Write", "writeFilesListBox", &pd::backgroundWindow::writingDrawerBut_MouseDown},
      {"Draw", "drawLoadList", &pd::backgroundWindow::drawingDrawerBut_MouseDown},
      {"Paint", "paintLoadList", &pd::backgroundWindow::paintingDrawerBut_MouseDown},
  };
  for (const auto& d : drawers) {
    SCOPED_TRACE(d.sub);
    // The names go in out of order. The expected result "a, b, note 2, note 10, Zoo" ignores case,
    // compares the digits by value ("2" before "10"), and leaves out the two dot-files, the
    // sub-folder and the symlink.
    Put(d.sub, "Zoo", "x");
    Put(d.sub, "b", "x");
    Put(d.sub, "note 10", "x");
    Put(d.sub, "a", "x");
    Put(d.sub, "note 2", "x");
    Put(d.sub, ".DS_Store", "x");
    Put(d.sub, ".hidden", "x");
    fs::create_directories(Docs() / d.sub / "folder");
    fs::create_symlink(Docs() / d.sub / "a", Docs() / d.sub / "link");
    (Window().*d.button)(0, 0);
    EXPECT_EQ(Rows(d.list), (std::vector<std::string>{"a", "b", "note 2", "note 10", "Zoo"}));
  }
  // A sub-folder that is gone gives an empty list.
  fs::remove_all(Docs() / "Write");
  Window().loadWritingFiles();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(Drawers, RowsAlternateAndTheSelectedRowIsBlueWithWhiteText) {
  Put("Write", "a", Writing("a"));
  Put("Write", "b", Writing("b"));
  Window().loadWritingFiles();
  // Selecting index 1 makes row 1 the one that must get the selected colours.
  List().SetListIndex(1);
  const struct {
    int row;
    fw::Color fill;
    fw::Color text;
  } cases[] = {
      {0, pd::DrawerList::kEvenRow, fw::Color(0, 0, 0)},
      {1, pd::DrawerList::kSelectedRow, fw::Color(255, 255, 255)},
      {2, pd::DrawerList::kEvenRow, fw::Color(0, 0, 0)},  // filler rows alternate too
      {3, fw::Color(255, 255, 255), fw::Color(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Each cell starts filled white. A row the handler leaves unpainted therefore reads back
    // white, as row 3 expects, and the fill colour at (5, 5) shows what the handler painted.
    auto cell = fw::Picture::New(20, 10);
    fw::Graphics& g = cell->GetGraphics();
    g.ForeColor = fw::Color(255, 255, 255);
    g.FillRect(0, 0, 20, 10);
    // The handler returns false for every row, selected, even or filler alike. It sets ForeColor
    // to the text colour that the row's text is then drawn in.
    EXPECT_FALSE(Window().writeFilesListBox_CellBackgroundPaint(g, c.row, 0));
    EXPECT_EQ(g.Pixel(5, 5), c.fill);
    EXPECT_EQ(g.ForeColor, c.text);
  }
}

TEST_F(Drawers, ChoosingARowPreviewsTheWritingOrShowsTheQuestionMark) {
  Put("Write", "Story", Writing("Once upon a time", true));
  Put("Write", "Plain", "just text, not a writing");
  // An empty file counts as "not a writing", just like plain text.
  Put("Write", "Empty", "");
  Window().writingDrawerBut_MouseDown(0, 0);
  ExpectNothingChosen();

  Choose("Story");
  auto& preview = Control<fw::EditField>("writeFilesPreviewText");
  EXPECT_EQ(preview.Text(), "Once upon a time");
  // The preview uses size 10 even though the stored run is size 20.
  EXPECT_EQ(preview.TextSize(), 10);
  EXPECT_EQ(preview.ScrollPosition(), 0);
  EXPECT_FALSE(Shown("noWritingChosenText"));
  EXPECT_TRUE(Shown("writeOpenBut"));
  EXPECT_TRUE(Shown("writeDeleteBut"));

  // Files that are no writing, or gone since the list was filled: "?" with the reason in the
  // preview, and only Erase.
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {{"Plain", "This writing can't be opened: it is not a writing."},
                 {"Empty", "This writing can't be opened: it is not a writing."},
                 {"Story", "This writing can't be opened: it is gone."}};
  for (const auto& [name, reason] : refused) {
    SCOPED_TRACE(name);
    // The file is removed after the list was filled, so the row is still there but reading it
    // finds nothing, which gives the "gone" reason.
    if (std::string(name) == "Story") fs::remove(Docs() / "Write" / "Story");
    // Clearing the selection first means that every Choose is a change from no row, so the preview
    // is always rebuilt, even for a row chosen before.
    List().SetListIndex(-1);
    Choose(name);
    EXPECT_EQ(preview.Text(), reason);
    EXPECT_TRUE(Shown("noWritingChosenText"));
    EXPECT_FALSE(Shown("writeOpenBut"));
    EXPECT_TRUE(Shown("writeDeleteBut"));
  }
  List().SetListIndex(-1);
  ExpectNothingChosen();
}

TEST_F(Drawers, EraseRemovesTheChosenFileAndARefusedEraseKeepsTheRow) {
  Put("Write", "a", Writing("a"));
  Put("Write", "b", Writing("b"));
  Window().writingDrawerBut_MouseDown(0, 0);
  // With no row chosen, Erase changes neither the list nor the folder.
  Window().writeDeleteBut_MouseDown(0, 0);  // nothing chosen: nothing happens
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b"}));
  Choose("a");
  Window().writeDeleteBut_MouseDown(0, 0);
  EXPECT_EQ(Rows(), std::vector<std::string>{"b"});
  // Files reads the folder itself, so this checks the file on disk and not just the list row.
  EXPECT_EQ(Files("Write"), std::vector<std::string>{"b"});
  ExpectNothingChosen();
  {
    // The folder stays read-only only while this block runs. GTEST_SKIP here ends the whole test
    // where locking is impossible, so the last check is skipped as well.
    testing_support::LockedFolder locked(Docs() / "Write");
    if (!locked.Locked()) GTEST_SKIP() << "cannot make a folder read-only here";
    Choose("b");
    Window().writeDeleteBut_MouseDown(0, 0);
    // The refused erase keeps the row, and nothing else in the drawer changes with it.
    EXPECT_EQ(Rows(), std::vector<std::string>{"b"});
  }
  // The lock was lifted at the end of the block, and "b" is still on disk after the refused erase.
  EXPECT_EQ(Files("Write"), std::vector<std::string>{"b"});
}

TEST_F(Drawers, EachEraseButtonErasesFromItsOwnKind) {
  using W = pd::backgroundWindow;
  const struct {
    const char* sub;
    const char* list;
    bool (W::*drawer)(int, int);
    bool (W::*erase)(int, int);
  } drawers[] = {
      {"Write", "writeFilesListBox", &W::writingDrawerBut_MouseDown, &W::writeDeleteBut_MouseDown},
      {"Draw", "drawLoadList", &W::drawingDrawerBut_MouseDown, &W::drawDeleteBut_MouseDown},
      {"Paint", "paintLoadList", &W::paintingDrawerBut_MouseDown, &W::paintDeleteBut_MouseDown},
  };
  // Every kind's folder holds a file called "same". Each drawer's Erase must empty its own list
  // and its own folder, whatever earlier iterations did to the other kinds.
  for (const char* sub : {"Write", "Draw", "Paint"}) Put(sub, "same", "x");
  for (const auto& d : drawers) {
    SCOPED_TRACE(d.sub);
    (Window().*d.drawer)(0, 0);
    List(d.list).SetListIndex(0);
    // Each erase handler returns false after erasing.
    EXPECT_FALSE((Window().*d.erase)(0, 0));
    EXPECT_TRUE(Rows(d.list).empty());
    EXPECT_TRUE(Files(d.sub).empty());
  }
}

TEST_F(Drawers, OpeningWithoutEditsLoadsTheWritingAtOnce) {
  const std::string story = Writing("Once upon a time", true);
  Put("Write", "Story", story);
  Window().writingDrawerBut_MouseDown(0, 0);
  Choose("Story");
  // No edits since start-up, so Open should load at once without asking to save.
  EXPECT_FALSE(Window().texthaschanged);
  Window().writeOpenBut_MouseDown(0, 0);
  EXPECT_EQ(Control<fw::EditField>("TextField").StyledText(), story);
  EXPECT_FALSE(Window().texthaschanged);
  // Page 1 is the writing page. Opening also closes the drawer art and shows the save-and-print
  // area, and no question window appears.
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Control<fw::Canvas>("drawerCanvas").Backdrop(), pd::allclosed());
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  EXPECT_EQ(AskWindow(), nullptr);
  // A double-click does the same, and with no row chosen neither does anything.
  Control<fw::EditField>("TextField").SetText("");
  Window().texthaschanged = false;
  Window().writingDrawerBut_MouseDown(0, 0);
  // A double-click with no row chosen stays on the drawer page, page 4.
  Window().writeFilesListBox_DoubleClick();
  EXPECT_EQ(Page(), 4);
  Choose("Story");
  Window().writeFilesListBox_DoubleClick();
  EXPECT_EQ(Control<fw::EditField>("TextField").Text(), "Once upon a time");
  EXPECT_EQ(Page(), 1);
}

TEST_F(Drawers, AWritingThatCannotBeReadIsNeverOpened) {
  Put("Write", "Plain", "not a writing");
  Window().writingDrawerBut_MouseDown(0, 0);
  Control<fw::EditField>("TextField").SetText("my work");
  // The flag is reset so that the Open below cannot be held back by the save question; only the
  // unreadable file can stop it.
  Window().texthaschanged = false;
  Choose("Plain");
  Window().writeOpenBut_MouseDown(0, 0);
  EXPECT_EQ(Control<fw::EditField>("TextField").Text(), "my work");
  EXPECT_EQ(Page(), 4);
  // The refused open leaves the drawer on its "?" state.
  EXPECT_TRUE(Shown("noWritingChosenText"));
}

// A writing past the caps shows why under the "?" and is never opened; a writing longer than
// the field shows is previewed and opened cut, and says so; the files stay as they were.
TEST_F(Drawers, WritingsPastTheCapsAreRefusedAndLongOnesCutWithAMessage) {
  fw::StyledDocument runs;
  // Makes kMaxRuns + 1 runs with bold alternating, so neighbouring runs differ in style and the
  // count passes the cap by exactly one.
  for (size_t i = 0; i <= fw::StyledDocument::kMaxRuns; ++i) {
    fw::StyledRun run;
    run.text = "a";
    run.bold = i % 2 == 0;
    runs.runs.push_back(run);
  }
  const std::string manyRuns = runs.Serialize();
  // A single unbroken word three times the cap. The preview shows the first
  // kMaxUnbrokenCharacters, then two carriage returns, then the kShortened notice.
  const std::string longWord = Writing(std::string(3 * fw::OutsideText::kMaxUnbrokenCharacters, 'x'));
  Put("Write", "Runs", manyRuns);
  Put("Write", "Word", longWord);
  Window().writingDrawerBut_MouseDown(0, 0);
  auto& preview = Control<fw::EditField>("writeFilesPreviewText");
  Choose("Runs");
  EXPECT_EQ(preview.Text(), "This writing can't be opened: it has more than 20000 changes of style.");
  EXPECT_TRUE(Shown("noWritingChosenText"));
  EXPECT_FALSE(Shown("writeOpenBut"));

  const std::string shown(fw::OutsideText::kMaxUnbrokenCharacters, 'x');
  Choose("Word");
  EXPECT_EQ(preview.Text(), shown + "\r\r" + pd::WritingFile::kShortened);
  EXPECT_FALSE(Shown("noWritingChosenText"));
  // The answer is set before Open so the message box does not wait for a person. ShownForTest
  // records each message shown, and ResetForTest clears both for later tests.
  fw::MessageBoxSeam::SetAnswerForTest(fw::kMsgOK);
  Window().writeOpenBut_MouseDown(0, 0);
  EXPECT_EQ(Control<fw::EditField>("TextField").Text(), shown);
  EXPECT_EQ(Page(), 1);
  ASSERT_EQ(fw::MessageBoxSeam::ShownForTest().size(), 1u);
  EXPECT_EQ(fw::MessageBoxSeam::ShownForTest()[0], pd::WritingFile::kShortened);
  fw::MessageBoxSeam::ResetForTest();
  // Neither refusing nor cutting a writing rewrites its file.
  EXPECT_EQ(testing_support::ScratchDir::Read((Docs() / "Write" / "Runs").string()), manyRuns);
  EXPECT_EQ(testing_support::ScratchDir::Read((Docs() / "Write" / "Word").string()), longWord);
}

TEST_F(Drawers, AfterEditsTheSaveBeforeOpenWindowAsksYesOrNo) {
  const std::string story = Writing("Once upon a time");
  Put("Write", "Story", story);
  auto& text = Control<fw::EditField>("TextField");
  // The window must be on screen so the key presses below reach the question window.
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  struct Case {
    const char* answer;
    void (*press)();
  };
  // Return answers Yes and Escape answers No.
  const Case cases[] = {{"Yes", testing_support::PressReturn}, {"No", testing_support::PressEscape}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    text.SetText("my edits");
    // SetText alone sets the changed flag, which makes Open ask first.
    ASSERT_TRUE(Window().texthaschanged);
    Window().writingDrawerBut_MouseDown(0, 0);
    Choose("Story");
    Window().writeOpenBut_MouseDown(0, 0);
    pd::saveOverWindow* ask = AskWindow();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title(), "Save Old One First?");
    EXPECT_EQ(In<fw::StaticText>(*ask, "saveText").Text(), pd::saveOverWindow::kQuestion);
    // Still on the drawer, with the drawer closed and the save-and-print area shown.
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Control<fw::Canvas>("drawerCanvas").Backdrop(), pd::allclosed());
    EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
    ASSERT_TRUE(testing_support::ShowAndWait(*ask));
    c.press();
    // Answering closes the question asynchronously, so the test waits for it to go before
    // checking.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return AskWindow() == nullptr; }));
    EXPECT_EQ(Page(), 1);
    pd::savePartWindow* save = nullptr;
    for (fw::Window* w : fw::Window::OpenWindows()) {
      // Keeps the last save dialog found. Yes must leave exactly such a dialog open, and No must
      // leave none.
      if (auto* s = dynamic_cast<pd::savePartWindow*>(w)) save = s;
    }
    if (std::string(c.answer) == "Yes") {
      // The edits stay, unsaved yet, and the save dialog asks for their name.
      EXPECT_EQ(text.Text(), "my edits");
      EXPECT_TRUE(Window().texthaschanged);
      ASSERT_NE(save, nullptr);
      EXPECT_EQ(save->typeOfFile, pd::DocumentKind::kWriting);
      // Closing the save dialog keeps it from being found in the next case.
      save->Close();
    } else {
      EXPECT_EQ(text.StyledText(), story);
      EXPECT_FALSE(Window().texthaschanged);
      EXPECT_EQ(save, nullptr);
    }
    // Lets pending events run so the closed windows are gone before the next case starts.
    testing_support::RunEventsFor(1);
  }
}

// The question offers no way out but Yes and No: a window manager's close request (its key, a
// task bar) neither opens the chosen writing nor throws the edits away, and the question
// stays to be answered.
TEST_F(Drawers, ACloseRequestLeavesTheSaveBeforeOpenQuestionAndTheEdits) {
  const std::string story = Writing("Once upon a time");
  Put("Write", "Story", story);
  auto& text = Control<fw::EditField>("TextField");
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  text.SetText("my edits");
  Window().writingDrawerBut_MouseDown(0, 0);
  Choose("Story");
  Window().writeOpenBut_MouseDown(0, 0);
  pd::saveOverWindow* ask = AskWindow();
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(testing_support::ShowAndWait(*ask));
  // Closes the question's widget directly, the same close event a window manager's close request
  // sends.
  ask->ContentWidget()->close();  // the close event a window manager's request delivers
  // Whatever the close event set going through the event loop has run before the checks.
  ASSERT_TRUE(testing_support::RunPostedEvents());
  // Still the same question window, not a new one.
  ASSERT_EQ(AskWindow(), ask);
  EXPECT_TRUE(ask->ContentWidget()->isVisible());
  EXPECT_EQ(text.Text(), "my edits");
  EXPECT_TRUE(Window().texthaschanged);
  EXPECT_EQ(Page(), 4);
  // No save dialog was opened by the close request.
  for (fw::Window* w : fw::Window::OpenWindows()) EXPECT_EQ(dynamic_cast<pd::savePartWindow*>(w), nullptr);
  // No still answers, and only then is the chosen writing opened.
  testing_support::PressEscape();
  ASSERT_TRUE(testing_support::WaitUntil([&] { return AskWindow() == nullptr; }));
  EXPECT_EQ(text.StyledText(), story);
  EXPECT_EQ(Page(), 1);
  testing_support::RunEventsFor(1);
}

class SaveButton : public MainWindowFixture {
 protected:
  SaveButton() : MainWindowFixture({.linked = true, .kindFolders = true}) {}
};

TEST_F(SaveButton, OpensTheDialogForThePagesKindAndRefusesElsewhere) {
  using Kind = pd::DocumentKind;
  const struct {
    int page;
    std::optional<Kind> kind;  // the dialog's kind, or none
    const char* cursor;        // the window's cursor afterwards
  } cases[] = {
      {0, std::nullopt, "none"},   {1, Kind::kWriting, "none"},    {2, Kind::kPainting, "none"},
      {3, Kind::kDrawing, "none"}, {4, std::nullopt, "cancel"},    {7, std::nullopt, "cancel"},
      {17, std::nullopt, "cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Control<fw::PagePanel>("mainPanel").SetValue(c.page);
    // A page may bring a control with a cursor of its own under the pointer (the drawing
    // canvas's pencil): the cursor is cleared once the page shows.
    testing_support::RunEventsFor(1);
    // The cursor is reset just before the press, so CursorName shows only what the save handler
    // set.
    Window().SetMouseCursor(nullptr);
    // The handler returns false on every page.
    EXPECT_FALSE(Window().saveButCanvas_MouseDown(0, 0));
    std::vector<pd::savePartWindow*> dialogs;
    for (fw::Window* w : fw::Window::OpenWindows()) {
      if (auto* s = dynamic_cast<pd::savePartWindow*>(w)) dialogs.push_back(s);
    }
    if (!c.kind) {
      EXPECT_TRUE(dialogs.empty());
    } else {
      ASSERT_EQ(dialogs.size(), 1u);
      EXPECT_EQ(dialogs[0]->typeOfFile, *c.kind);
      // The dialog is closed and events run, so the next page starts with no dialog open.
      dialogs[0]->Close();
      testing_support::RunEventsFor(1);
    }
    EXPECT_EQ(CursorName(), c.cursor);
  }
}

}  // namespace
