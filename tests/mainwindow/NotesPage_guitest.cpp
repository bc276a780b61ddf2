// The sticky notes page on a real "Notes" folder: what the page shows after each press of the
// arrows, Add and Delete, and which files the folder holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "documents/StickyNotes.h"
#include "framework/EditField.h"
#include "framework/OutsideText.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using pd::StickyNotes;
using testing_support::MainWindowFixture;
using testing_support::ScratchDir;

// Fixture for the notes page, built with the linked and kind-folder options. The helpers press the
// page's buttons by calling the window's MouseDown handlers directly at (5, 5), with no real
// click, and read the fields and labels back by control name.
class NotesPageTest : public MainWindowFixture {
 protected:
  NotesPageTest() : MainWindowFixture({.linked = true, .kindFolders = true}) {}

  // Every test writes its notes here; two tests remove this folder or put a plain file in its
  // place.
  fs::path Notes() const { return Docs() / "Notes"; }
  void WriteNote(const std::string& name, const std::string& text) const {
    // Binary mode keeps "\r" in a text such as "yellow\rlong" byte for byte, and each call
    // replaces any file of that name.
    std::ofstream(Notes() / name, std::ios::binary) << text;
  }
  // name=content of every entry of the folder, sorted.
  std::vector<std::string> NoteFiles() const {
    std::vector<std::string> out;
    // std::filesystem::directory_iterator throws if the folder is missing, so this is only called
    // while the Notes folder exists.
    for (const auto& e : fs::directory_iterator(Notes())) {
      out.push_back(e.path().filename().string() + "=" + ScratchDir::Read(e.path().string()));
    }
    // Plain byte order puts capitals first, so "Shopping=milk" sorts before "apple=red". This
    // makes the listing independent of the order the directory returns entries in, and it is not
    // the order the page pages in.
    std::sort(out.begin(), out.end());
    return out;
  }
  fw::EditField& Title() { return Control<fw::EditField>("noteTitleText"); }
  fw::EditField& Text() { return Control<fw::EditField>("notesText"); }
  std::string Counter() { return Control<fw::StaticText>("noteNumberText").Text(); }
  std::string Message() { return Control<fw::StaticText>("notesErrorMsgStaticText").Text(); }
  // Each handler returns a bool, and every press made through these helpers is expected to return
  // true.
  void Next() { EXPECT_TRUE(Window().notesRtArrowButCanvas_MouseDown(5, 5)); }
  void Previous() { EXPECT_TRUE(Window().notesLtArrowButCanvas_MouseDown(5, 5)); }
  // Both fields are filled before Add is pressed, so Add acts on exactly this title and text.
  void Add(const std::string& title, const std::string& text) {
    Title().SetText(title);
    Text().SetText(text);
    EXPECT_TRUE(Window().notesAddButCanvas_MouseDown(5, 5));
  }
  void Delete() { EXPECT_TRUE(Window().notesDeleteButCanvas_MouseDown(5, 5)); }

  // The page as designed (empty fields, "Note 1 of 1"), and every press ends at once: what
  // was typed stays, nothing is said and nothing on the disk changes.
  void ExpectDesignedAndInert() {
    EXPECT_EQ(Title().Text(), "");
    EXPECT_EQ(Text().Text(), "");
    EXPECT_EQ(Counter(), "Note 1 of 1");
    EXPECT_EQ(Message(), "");
    // The same listing is taken after the four presses, so any file written, renamed or removed by
    // them makes the two differ.
    const std::vector<std::string> before = AllFiles();
    Add("Shopping", "milk");
    Next();
    Previous();
    Delete();
    EXPECT_EQ(Title().Text(), "Shopping");
    EXPECT_EQ(Text().Text(), "milk");
    EXPECT_EQ(Counter(), "Note 1 of 1");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(AllFiles(), before);
  }
};

TEST_F(NotesPageTest, PagingAddAndDeleteOnAThreeNoteFolder) {
  WriteNote("apple", "red");
  WriteNote("banana", "yellow\rlong");
  WriteNote("cherry", "dark");
  WriteNote(".DS_Store", "finder");
  // The page is already open here, so this checks the state right after it opened.
  ASSERT_EQ(Message(), "") << "the design text is cleared at open";

  const std::vector<std::string> three = {"apple=red", "banana=yellow\rlong", "cherry=dark"};
  const std::vector<std::string> onlyApple = {"apple=red"};
  const std::vector<std::string> withShopping = {"Shopping=milk", "apple=red"};
  // The steps run in order and each starts from the state the one before left. After its press,
  // each step checks the title, text, counter, message line and file listing.
  const struct {
    const char* step;
    std::function<void()> press;
    std::string title, text, counter, message;
    std::vector<std::string> files;
  } steps[] = {
      {"open", [] {}, "apple", "red", "Note 1 of 3", "", three},
      {"previous at the first", [&] { Previous(); }, "apple", "red", "Note 1 of 3", "", three},
      {"next", [&] { Next(); }, "banana", "yellow\rlong", "Note 2 of 3", "", three},
      {"next", [&] { Next(); }, "cherry", "dark", "Note 3 of 3", "", three},
      {"next at the last", [&] { Next(); }, "cherry", "dark", "Note 3 of 3", "", three},
      {"previous", [&] { Previous(); }, "banana", "yellow\rlong", "Note 2 of 3", "", three},
      {"delete after editing the title",
       [&] {
         Title().SetText("apple");
         Delete();
       },
       "cherry", "dark", "Note 2 of 2", "", {"apple=red", "cherry=dark"}},
      {"delete the last note", [&] { Delete(); }, "apple", "red", "Note 1 of 1", "", onlyApple},
      {"delete at Note 1 of 1", [&] { Delete(); }, "apple", "red", "Note 1 of 1", "", onlyApple},
      {"add new", [&] { Add("Shopping", "milk"); }, "Shopping", "milk", "Note 1 of 2", "", withShopping},
      {"add existing", [&] { Add("APPLE", "x"); }, "", "x", "Note 1 of 2", StickyNotes::kNameUsed, withShopping},
      {"add empty", [&] { Add("", "x"); }, "", "x", "Note 1 of 2", StickyNotes::kNoName, withShopping},
      {"add one space", [&] { Add(" ", "x"); }, " ", "x", "Note 1 of 2", StickyNotes::kNoName, withShopping},
      {"add ../x", [&] { Add("../x", "x"); }, "../x", "x", "Note 1 of 2", StickyNotes::kBadName, withShopping},
      {"add a/b", [&] { Add("a/b", "x"); }, "a/b", "x", "Note 1 of 2", StickyNotes::kBadName, withShopping},
      {"paging shows the new note in its place", [&] { Next(); }, "Shopping", "milk", "Note 2 of 2",
       StickyNotes::kBadName, withShopping},
      {"previous", [&] { Previous(); }, "apple", "red", "Note 1 of 2", StickyNotes::kBadName, withShopping},
  };
  // The step name is streamed into each failure so a broken row can be found in the table.
  for (const auto& s : steps) {
    s.press();
    EXPECT_EQ(Title().Text(), s.title) << s.step;
    EXPECT_EQ(Text().Text(), s.text) << s.step;
    EXPECT_EQ(Counter(), s.counter) << s.step;
    EXPECT_EQ(Message(), s.message) << s.step;
    EXPECT_EQ(NoteFiles(), s.files) << s.step;
  }
  // Neither "../x" nor "a/b" created anything outside the folder or a subfolder inside it.
  EXPECT_FALSE(fs::exists(Docs() / "x"));
  EXPECT_FALSE(fs::exists(Notes() / "a"));
}

// With no notes the counter reads "Note 0 of 0", and Next, Previous and Delete leave the count and
// the folder as they were.
TEST_F(NotesPageTest, AnEmptyFolderShowsThePlaceholdersAndKeepsAnUntouchedNote) {
  EXPECT_EQ(Title().Text(), StickyNotes::kTitlePlaceholder);
  EXPECT_EQ(Text().Text(), StickyNotes::kTextPlaceholder);
  EXPECT_EQ(Counter(), "Note 0 of 0");
  Next();
  Previous();
  Delete();
  EXPECT_EQ(Counter(), "Note 0 of 0");
  EXPECT_TRUE(NoteFiles().empty());

  // Saved as it stands, placeholders and all; the page then shows it as note 1.
  Window().notesAddButCanvas_MouseDown(5, 5);
  // The Add press here is called directly without checking its return. Saving the placeholders
  // takes the count from 0 of 0 to 1 of 1.
  EXPECT_EQ(Counter(), "Note 1 of 1");
  EXPECT_EQ(NoteFiles(), (std::vector<std::string>{"Name your note here=Type your note in here..."}));
  EXPECT_EQ(Message(), "");
}

TEST_F(NotesPageTest, PlaceholdersClearOnEntryAndTheFieldsLightUpUnderThePointer) {
  Window();
  // Entering a field that still holds its placeholder empties it. A field holding typed text, like
  // "mine" below, keeps it on the next entry.
  Window().noteTitleText_GotFocus();
  Window().notesText_GotFocus();
  EXPECT_EQ(Title().Text(), "");
  EXPECT_EQ(Text().Text(), "");
  Title().SetText("mine");
  Window().noteTitleText_GotFocus();
  EXPECT_EQ(Title().Text(), "mine");

  Window().notesText_MouseEnter();
  // Both fields light to the same colour under the pointer but rest at different ones: 212 blue
  // for the text and 193 blue for the title.
  EXPECT_EQ(Text().BackColor(), fw::Color(255, 255, 100));
  EXPECT_EQ(Hint(), "Type Your Notes");
  Window().notesText_MouseExit();
  EXPECT_EQ(Text().BackColor(), fw::Color(255, 255, 212));
  Window().noteTitleText_MouseEnter();
  EXPECT_EQ(Title().BackColor(), fw::Color(255, 255, 100));
  Window().noteTitleText_MouseExit();
  EXPECT_EQ(Title().BackColor(), fw::Color(255, 255, 193));
  // Leaving the title clears the hint line that entering a field set.
  EXPECT_EQ(Hint(), "");

  Window().notesDeleteButCanvas_MouseEnter();
  EXPECT_EQ(CursorName(), "hand");
  EXPECT_EQ(Hint(), "Delete This Note");
  Window().notesDeleteButCanvas_MouseExit();
  EXPECT_EQ(CursorName(), "arrow");
  // The scroll timers stay off: their arrows are never shown.
  EXPECT_EQ(Control<fw::Timer>("notesScrollUpTimer").Mode(), 0);
  EXPECT_EQ(Control<fw::Timer>("notesScrollDownTimer").Mode(), 0);
  EXPECT_FALSE(Control("notesScrollUpArrow").Visible());
}

// Three entries besides "omega" are made, yet the counter reads 1 of 2, so the folder and the link
// are not counted.
TEST_F(NotesPageTest, OnlyRegularFilesAreNotesAndTheCountIsReadAtStartOnly) {
  WriteNote("alpha", "one");
  fs::create_directory(Notes() / "folder");
  fs::create_symlink(Notes() / "alpha", Notes() / "link");
  WriteNote("omega", "two");
  EXPECT_EQ(Counter(), "Note 1 of 2") << "folders and links are not notes";
  WriteNote("later", "three");
  Next();
  // The count stays at 2, but the list is read again when paging: in the order alpha, later,
  // omega, position 2 is "later".
  EXPECT_EQ(Counter(), "Note 2 of 2") << "the count is read at start only";
  EXPECT_EQ(Title().Text(), "later") << "position 2 is the folder's second note now";
}

// The note just added is the one on the pad, so Delete takes that note and no other.
TEST_F(NotesPageTest, DeleteRightAfterAddRemovesTheNoteJustAdded) {
  // Right after Add the counter still says "Note 1 of 2" while the pad holds the new note, so the
  // first Delete removes "Shopping", not "apple". After paging back, the pad holds "apple" and
  // Delete removes that.
  WriteNote("apple", "red");
  const std::vector<std::string> onlyApple = {"apple=red"};
  const struct {
    const char* step;
    std::function<void()> press;
    std::string title, text, counter;
    std::vector<std::string> files;
  } steps[] = {
      {"open", [] {}, "apple", "red", "Note 1 of 1", onlyApple},
      {"add", [&] { Add("Shopping", "milk"); }, "Shopping", "milk", "Note 1 of 2", {"Shopping=milk", "apple=red"}},
      {"delete", [&] { Delete(); }, "apple", "red", "Note 1 of 1", onlyApple},
      {"delete the only note", [&] { Delete(); }, "apple", "red", "Note 1 of 1", onlyApple},
      {"add again", [&] { Add("Shopping", "eggs"); }, "Shopping", "eggs", "Note 1 of 2",
       {"Shopping=eggs", "apple=red"}},
      {"next", [&] { Next(); }, "Shopping", "eggs", "Note 2 of 2", {"Shopping=eggs", "apple=red"}},
      {"previous", [&] { Previous(); }, "apple", "red", "Note 1 of 2", {"Shopping=eggs", "apple=red"}},
      {"delete after paging", [&] { Delete(); }, "Shopping", "eggs", "Note 1 of 1", {"Shopping=eggs"}},
  };
  for (const auto& s : steps) {
    s.press();
    EXPECT_EQ(Title().Text(), s.title) << s.step;
    EXPECT_EQ(Text().Text(), s.text) << s.step;
    EXPECT_EQ(Counter(), s.counter) << s.step;
    EXPECT_EQ(NoteFiles(), s.files) << s.step;
  }
}

TEST_F(NotesPageTest, NotesArePagedInTheOrderAPersonExpects) {
  // The expected order ignores case and compares digit runs by value, so "note 2" comes before
  // "note 10" and "Zoo" comes last. A plain byte sort would give "Zoo", "apple", "note 10", "note
  // 2".
  for (const char* name : {"Zoo", "note 10", "apple", "note 2"}) WriteNote(name, name);
  std::vector<std::string> shown = {Title().Text()};
  for (int i = 0; i < 3; ++i) {
    Next();
    shown.push_back(Title().Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"apple", "note 2", "note 10", "Zoo"}));
  EXPECT_EQ(Counter(), "Note 4 of 4");
}

// Without a notes folder the page keeps its design texts and no press reaches the disk.
TEST_F(NotesPageTest, WithoutANotesFolderThePageStaysAsDesignedAndDoesNothing) {
  // Only the Notes folder goes; the documents folder around it stays.
  fs::remove_all(Notes());
  ExpectDesignedAndInert();
}

TEST_F(NotesPageTest, AFileWhereTheNotesFolderShouldBeIsNoNotesFolder) {
  fs::remove_all(Notes());
  // A regular file now sits at the folder's path, and the check below shows it is neither read as
  // notes nor overwritten.
  std::ofstream(Notes(), std::ios::binary) << "not a folder";
  ExpectDesignedAndInert();
  EXPECT_EQ(ScratchDir::Read(Notes().string()), "not a folder");
}

}  // namespace

namespace {

// A note past the byte cap is not shown and the message line says why; a note longer than the
// text area takes shows its beginning and says so; such a message goes with the next note,
// while the add step's own messages stay as before. The files stay as they were.
TEST_F(NotesPageTest, LongNotesAreRefusedOrCutAndTheMessageLineSaysSo) {
  // The first note is one byte past the cap. The second holds an unbroken word 10 characters past
  // the limit, then " tail", so the pad shows only the word's first kMaxUnbrokenCharacters
  // characters and " tail" is cut too.
  const std::string huge(StickyNotes::kMaxNoteBytes + 1, 'x');
  const std::string word(fw::OutsideText::kMaxUnbrokenCharacters + 10, 'x');
  WriteNote("a-huge", huge);
  WriteNote("b-word", word + " tail");
  WriteNote("c-plain", "plain");
  WriteNote("d-plain", "also plain");
  // The refusal is checked against its full wording rather than a named constant.
  const std::string tooLarge = "This note can't be shown: it is larger than 1 MB.";
  const struct {
    const char* step;
    std::function<void()> press;
    std::string title, text, message;
  } steps[] = {
      {"open", [] {}, "a-huge", "", tooLarge},
      {"next", [&] { Next(); }, "b-word", word.substr(0, fw::OutsideText::kMaxUnbrokenCharacters),
       StickyNotes::kShortened},
      {"next", [&] { Next(); }, "c-plain", "plain", ""},
      {"previous", [&] { Previous(); }, "b-word", word.substr(0, fw::OutsideText::kMaxUnbrokenCharacters),
       StickyNotes::kShortened},
      {"previous", [&] { Previous(); }, "a-huge", "", tooLarge},
      {"next twice", [&] { Next(); Next(); }, "c-plain", "plain", ""},
      {"add without a name", [&] { Add("", "plain"); }, "", "plain", StickyNotes::kNoName},
      {"next", [&] { Next(); }, "d-plain", "also plain", StickyNotes::kNoName},
  };
  // Here the step name goes into a scoped trace, so every check in the step carries it.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.press();
    EXPECT_EQ(Title().Text(), s.title);
    EXPECT_EQ(Text().Text(), s.text);
    EXPECT_EQ(Message(), s.message);
  }
  // What the pad shows is cut or left empty, but the files on disk keep their full contents.
  EXPECT_EQ(ScratchDir::Read((Notes() / "a-huge").string()), huge);
  EXPECT_EQ(ScratchDir::Read((Notes() / "b-word").string()), word + " tail");
}

}  // namespace
