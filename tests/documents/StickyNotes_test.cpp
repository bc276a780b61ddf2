// The notes folder: what counts as a note, paging without wrapping, which titles Add accepts
// and what it leaves on disk, and that Delete removes the note on view and nothing else.
#include "documents/StickyNotes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/OutsideText.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using pd::StickyNotes;
using Added = StickyNotes::Added;
using testing_support::ScratchDir;

class StickyNotesTest : public testing::Test {
 protected:
  void SetUp() override {
    scratch_.Write("Notes/apple", "red\rround");
    scratch_.Write("Notes/banana", "yellow");
    scratch_.Write("Notes/cherry", "");
  }
  fs::path Folder() const { return scratch_.Path() / "Notes"; }
  StickyNotes Opened() {
    StickyNotes notes(Folder().string());
    notes.Open();
    return notes;
  }
  // Every entry of the folder with its content ("<dir>" for folders), sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(Folder())) {
      const std::string name = e.path().filename().string();
      out.push_back(name + "=" + (e.is_directory() ? "<dir>" : ScratchDir::Read(e.path().string())));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  ScratchDir scratch_;
};

TEST_F(StickyNotesTest, OpenCountsRegularFilesOnlyAndDropsTheFinderFile) {
  scratch_.Write("Notes/.DS_Store", "finder");
  scratch_.Write("Notes/.hidden", "x");
  fs::create_directory(Folder() / "sub");
  fs::create_symlink(Folder() / "apple", Folder() / "link");
  StickyNotes notes = Opened();
  EXPECT_EQ(notes.Count(), 3);
  EXPECT_EQ(notes.Position(), 1);
  EXPECT_EQ(notes.CounterText(), "Note 1 of 3");
  EXPECT_FALSE(fs::exists(Folder() / ".DS_Store"));
  EXPECT_TRUE(fs::exists(Folder() / ".hidden"));

  fs::remove_all(Folder());
  fs::create_directory(Folder());
  StickyNotes empty = Opened();
  EXPECT_EQ(empty.CounterText(), "Note 0 of 0");
  EXPECT_FALSE(empty.Load(1));
  EXPECT_FALSE(empty.HasNext());
  EXPECT_FALSE(empty.HasPrevious());
}

TEST_F(StickyNotesTest, PagingLoadsEachNoteUnchangedAndStopsAtBothEnds) {
  StickyNotes notes = Opened();
  const struct {
    int position;
    const char* title;
    const char* text;
    bool hasPrevious, hasNext;
  } steps[] = {
      {1, "apple", "red\rround", false, true},
      {2, "banana", "yellow", true, true},
      {3, "cherry", "", true, false},
      {2, "banana", "yellow", true, true},
  };
  for (const auto& s : steps) {
    auto note = notes.Load(s.position);
    ASSERT_TRUE(note) << s.position;
    EXPECT_EQ(note->title, s.title);
    ASSERT_TRUE(note->text);
    EXPECT_EQ(*note->text, s.text);
    EXPECT_EQ(notes.HasPrevious(), s.hasPrevious) << s.position;
    EXPECT_EQ(notes.HasNext(), s.hasNext) << s.position;
  }
  // A note that cannot be read keeps its title but gives no text.
  fs::permissions(Folder() / "banana", fs::perms::none);
  if (::geteuid() != 0) {
    auto unreadable = notes.Load(2);
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->title, "banana");
    EXPECT_FALSE(unreadable->text);
  }
}

TEST_F(StickyNotesTest, AddWritesOnlyNewSafeTitlesAndSaysWhyOtherwise) {
  const std::vector<std::string> before = Files();
  const struct {
    std::string title;
    Added result;
    std::string message;
  } cases[] = {
      {"BANANA", Added::kNameUsed, StickyNotes::kNameUsed},  // letter case does not make it new
      {"", Added::kNoName, StickyNotes::kNoName},
      {" ", Added::kNoName, StickyNotes::kNoName},
      {"  ", Added::kNoName, StickyNotes::kNoName},
      {"\xc2\xa0\xe3\x80\x80", Added::kNoName, StickyNotes::kNoName},  // no-break and ideographic spaces
      {"milk\xe2\x80\xae", Added::kBadName, StickyNotes::kBadName},
      {"mi\xef\xbb\xbflk", Added::kBadName, StickyNotes::kBadName},
      {"../x", Added::kBadName, StickyNotes::kBadName},
      {"a/b", Added::kBadName, StickyNotes::kBadName},
      {".secret", Added::kBadName, StickyNotes::kBadName},
      {"tab\there", Added::kBadName, StickyNotes::kBadName},
      {std::string(256, 'n'), Added::kBadName, StickyNotes::kBadName},
  };
  StickyNotes notes = Opened();
  for (const auto& c : cases) {
    EXPECT_EQ(notes.Add(c.title, "text"), c.result) << c.title;
    EXPECT_EQ(StickyNotes::MessageFor(c.result), c.message);
    EXPECT_EQ(Files(), before) << c.title;
    EXPECT_EQ(notes.Count(), 3);
  }
  EXPECT_FALSE(fs::exists(scratch_.Path() / "x"));

  // Accepted as typed: outer spaces, non-ASCII, the placeholders.
  for (const std::string title : {" milk ", "Café 日記", StickyNotes::kTitlePlaceholder}) {
    EXPECT_EQ(notes.Add(title, StickyNotes::kTextPlaceholder), Added::kAdded) << title;
    EXPECT_EQ(ScratchDir::Read((Folder() / title).string()), StickyNotes::kTextPlaceholder);
  }
  EXPECT_EQ(notes.Add("Shopping", "milk"), Added::kAdded);
  EXPECT_EQ(ScratchDir::Read((Folder() / "Shopping").string()), "milk");
  EXPECT_EQ(notes.Count(), 7);
  EXPECT_EQ(notes.Position(), 1);  // the page stays where it was
  EXPECT_EQ(StickyNotes::MessageFor(Added::kAdded), "");
}

TEST_F(StickyNotesTest, AddIntoAFolderThatIsGoneFailsWithAMessage) {
  StickyNotes notes = Opened();
  fs::remove_all(Folder());
  EXPECT_EQ(notes.Add("new", "x"), Added::kFailed);
  EXPECT_EQ(StickyNotes::MessageFor(Added::kFailed), StickyNotes::kNotSaved);
  EXPECT_EQ(notes.Count(), 3);
}

TEST_F(StickyNotesTest, DeleteRemovesTheViewedNoteOnlyAndKeepsThePosition) {
  StickyNotes notes = Opened();
  ASSERT_TRUE(notes.Load(2));
  EXPECT_TRUE(notes.DeleteViewed());
  EXPECT_EQ(Files(), (std::vector<std::string>{"apple=red\rround", "cherry="}));
  EXPECT_EQ(notes.CounterText(), "Note 2 of 2");
  EXPECT_FALSE(notes.DeleteViewed());  // nothing loaded since
  auto now = notes.Load(notes.Position());
  ASSERT_TRUE(now);
  EXPECT_EQ(now->title, "cherry");

  // The last note: the position follows it down.
  EXPECT_TRUE(notes.DeleteViewed());
  EXPECT_EQ(notes.CounterText(), "Note 1 of 1");
  ASSERT_TRUE(notes.Load(notes.Position()));
  EXPECT_FALSE(notes.DeleteViewed());  // never the only note
  EXPECT_EQ(Files(), (std::vector<std::string>{"apple=red\rround"}));
}

TEST_F(StickyNotesTest, DeleteOfANoteReplacedMeanwhileByAFolderOrLinkFailsAndKeepsTheCount) {
  StickyNotes notes = Opened();
  ASSERT_TRUE(notes.Load(1));
  fs::remove(Folder() / "apple");
  fs::create_symlink(Folder() / "banana", Folder() / "apple");
  EXPECT_FALSE(notes.DeleteViewed());
  EXPECT_EQ(notes.Count(), 3);
  EXPECT_TRUE(fs::exists(Folder() / "banana"));
  EXPECT_TRUE(fs::is_symlink(Folder() / "apple"));
}

TEST_F(StickyNotesTest, AfterAnAddTheNewNoteIsTheOneOnViewAndTheOnlyOneDeleteRemoves) {
  StickyNotes notes = Opened();
  ASSERT_TRUE(notes.Load(1));  // apple is loaded, then Shopping is typed over it and added
  ASSERT_EQ(notes.Add("Shopping", "milk"), Added::kAdded);
  EXPECT_TRUE(notes.DeleteViewed());
  EXPECT_EQ(Files(), (std::vector<std::string>{"apple=red\rround", "banana=yellow", "cherry="}));
  EXPECT_EQ(notes.CounterText(), "Note 1 of 3");
  auto shown = notes.Load(notes.Position());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title, "apple");

  // A refused add leaves the note on view as it was.
  EXPECT_EQ(notes.Add("Banana", "x"), Added::kNameUsed);
  EXPECT_TRUE(notes.DeleteViewed());
  EXPECT_EQ(Files(), (std::vector<std::string>{"banana=yellow", "cherry="}));
}

TEST_F(StickyNotesTest, LoadPastWhatTheFolderHoldsNowGivesNothing) {
  StickyNotes notes = Opened();
  ASSERT_TRUE(notes.Load(1));
  fs::remove(Folder() / "banana");
  fs::remove(Folder() / "cherry");
  EXPECT_EQ(notes.Count(), 3) << "the count follows the page, not the folder";
  EXPECT_FALSE(notes.Load(3));
  EXPECT_FALSE(notes.Load(2));
  auto first = notes.Load(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->title, "apple");

  fs::remove_all(Folder());
  EXPECT_FALSE(notes.Load(1));
  EXPECT_FALSE(notes.Load(3));
}

TEST_F(StickyNotesTest, ANoteOfExactlyTheLargestSizeIsReadAndOneByteMoreIsNot) {
  const std::string largest(StickyNotes::kMaxNoteBytes, 'n');
  scratch_.Write("Notes/apple", largest);
  scratch_.Write("Notes/banana", largest + "!");
  StickyNotes notes = Opened();
  auto atLimit = notes.Load(1);
  ASSERT_TRUE(atLimit);
  ASSERT_TRUE(atLimit->text);
  // Read, then held to the text rule for the screen: its beginning, said to be shortened.
  EXPECT_FALSE(atLimit->text->empty());
  EXPECT_EQ(largest.compare(0, atLimit->text->size(), *atLimit->text), 0);
  EXPECT_TRUE(atLimit->shortened);
  auto over = notes.Load(2);
  ASSERT_TRUE(over);
  EXPECT_EQ(over->title, "banana");
  EXPECT_FALSE(over->text);
}

}  // namespace

namespace {

// A note past the byte cap is not shown and says why; a note past the text rule shows its
// beginning and says so; the file stays as it was either way, and a note without anything to
// say clears the message.
TEST_F(StickyNotesTest, LongNotesAreCutOrRefusedWithAMessageAndTheFileStays) {
  const size_t run = fw::OutsideText::kMaxUnbrokenCharacters;
  const struct {
    std::string title;
    std::string text;
    std::optional<std::string> shown;
    std::string message;
  } cases[] = {
      {"d-huge", std::string(4000000, 'x'), std::nullopt, "This note can't be shown: it is larger than 1 MB."},
      {"e-at-cap", std::string(StickyNotes::kMaxNoteBytes, ' '), std::string(fw::OutsideText::kMaxCharacters, ' '),
       StickyNotes::kShortened},
      {"f-word", "a " + std::string(run + 5, 'x') + " b", "a " + std::string(run, 'x'), StickyNotes::kShortened},
      {"g-short", "plain", "plain", ""},
  };
  for (const auto& c : cases) scratch_.Write("Notes/" + c.title, c.text);
  StickyNotes notes = Opened();
  int position = 4;  // after apple, banana and cherry
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto note = notes.Load(position++);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->title, c.title);
    EXPECT_EQ(note->text, c.shown);
    EXPECT_EQ(note->shortened, c.shown && *c.shown != c.text);
    EXPECT_EQ(note->message, c.message);
    EXPECT_EQ(notes.ViewedMessage(), c.message);
    EXPECT_EQ(ScratchDir::Read((Folder() / c.title).string()), c.text);
  }
}

}  // namespace
