// The document folder: which names can become files, what a drawer lists, and that creating,
// erasing and reading never reach past the folder, never follow a link and never leave half
// a document behind.
#include "documents/DocumentFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "documents/DocumentName.h"
#include "framework/OutsideFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/LockedFolder.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using pd::DocumentFolder;
using pd::DocumentName;
using Saved = DocumentFolder::Saved;
using testing_support::ScratchDir;

TEST(DocumentName, KeepsTypedNamesAndRefusesWhatIsNotOneFileName) {
  using P = DocumentName::Problem;
  const struct {
    std::string name;
    P problem;
  } cases[] = {
      {"Picnic", P::kNone},
      {"my best story", P::kNone},
      {" padded ", P::kNone},  // spaces around a name are kept as typed
      {"no\xc2\xa0" "break", P::kNone},  // U+00A0 inside a name is a space like any other
      {"Café Ünïcode 日記", P::kNone},
      {"a.b", P::kNone},
      {"what? yes!", P::kNone},
      {std::string(255, 'x'), P::kNone},
      {"", P::kEmpty},
      {".", P::kNotAName},
      {"..", P::kNotAName},
      {"../x", P::kNotAName},
      {"a/b", P::kNotAName},
      {"/etc", P::kNotAName},
      {".hidden", P::kNotAName},  // would be a file the drawers never show
      {"a\tb", P::kNotAName},
      {"line\rbreak", P::kNotAName},
      {std::string("nul\0here", 8), P::kNotAName},
      {"del\x7f", P::kNotAName},
      {"c1\xc2\x85", P::kNotAName},
      {"c1\xc2\x80", P::kNotAName},  // the first and the last C1 control
      {"c1\xc2\x9f", P::kNotAName},
      // White space only shows as no name at all in a drawer.
      {" ", P::kEmpty},
      {"   ", P::kEmpty},
      {"\xc2\xa0\xc2\xa0", P::kEmpty},       // no-break spaces
      {" \xe3\x80\x80 ", P::kEmpty},          // an ideographic space between spaces
      // A right-to-left override shows "Picnic\u202Egnp.exe" as "Picnicexe.png".
      {"Picnic\xe2\x80\xaegnp.exe", P::kNotAName},
      // A zero-width space makes a second "Picnic" that looks like the first.
      {"Pic\xe2\x80\x8bnic", P::kNotAName},
      {std::string(256, 'x'), P::kTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DocumentName::Check(c.name), c.problem);
  }
}

// Every direction control and zero-width character is refused wherever it stands.
TEST(DocumentName, RefusesEveryInvisibleControl) {
  const char* const invisible[] = {
      "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac", "\xe2\x80\xad", "\xe2\x80\xae",  // U+202A..U+202E
      "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9",                  // U+2066..U+2069
      "\xe2\x80\x8e", "\xe2\x80\x8f", "\xd8\x9c",                                       // LRM, RLM, ALM
      "\xe2\x80\x8b", "\xe2\x80\x8c", "\xe2\x80\x8d", "\xe2\x81\xa0", "\xef\xbb\xbf",  // zero width
  };
  for (const char* c : invisible) {
    SCOPED_TRACE(testing::PrintToString(std::string(c)));
    for (const std::string& name : {std::string(c) + "story", "my " + std::string(c) + "story", "story" + std::string(c)})
      EXPECT_EQ(DocumentName::Check(name), DocumentName::Problem::kNotAName);
  }
  // Their neighbours are letters like any other.
  for (const char* c : {"\xe2\x80\x90", "\xe2\x80\xaf", "\xd8\x9b", "\xef\xbb\xbe"})
    EXPECT_EQ(DocumentName::Check(std::string("x") + c), DocumentName::Problem::kNone);
}

class DocumentFolderTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_.Path() / "Write"); }
  fs::path Folder() const { return dir_.Path() / "Write"; }
  DocumentFolder Docs() const { return DocumentFolder(Folder().string()); }
  std::string Read(const std::string& name) const { return ScratchDir::Read((Folder() / name).string()); }

  ScratchDir dir_;
};

TEST_F(DocumentFolderTest, ListsRegularFilesOnlyInTheOrderAPersonExpects) {
  dir_.Write("Write/b", "2");
  dir_.Write("Write/a", "1");
  dir_.Write("Write/Zebra", "3");
  dir_.Write("Write/note 10", "4");
  dir_.Write("Write/note 2", "5");
  dir_.Write("Write/.DS_Store", "x");
  dir_.Write("Write/.hidden", "x");
  dir_.Write("Write/folder/inside", "x");
  fs::create_symlink(Folder() / "a", Folder() / "link");
  fs::create_symlink("/etc/passwd", Folder() / "outside");
  ASSERT_EQ(::mkfifo((Folder() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(Docs().List(), (std::vector<std::string>{"a", "b", "note 2", "note 10", "Zebra"}));
  EXPECT_TRUE(Docs().Exists());
  // A folder that is missing, or a link standing in for the folder, is not there and lists
  // nothing.
  const DocumentFolder gone((dir_.Path() / "gone").string());
  EXPECT_FALSE(gone.Exists());
  EXPECT_TRUE(gone.List().empty());
  fs::create_symlink(Folder(), dir_.Path() / "Linked");
  const DocumentFolder linked((dir_.Path() / "Linked").string());
  EXPECT_FALSE(linked.Exists());
  EXPECT_TRUE(linked.List().empty());
}

TEST_F(DocumentFolderTest, CreatesNewDocumentsOnlyAndNeverThroughALink) {
  EXPECT_EQ(Docs().Create("Story", "once upon"), Saved::kWritten);
  EXPECT_EQ(Read("Story"), "once upon");
  EXPECT_EQ(Docs().Create("Empty", ""), Saved::kWritten);
  EXPECT_TRUE(fs::is_regular_file(Folder() / "Empty"));

  // Used names, also in another letter case, and any entry of that name: nothing changes.
  dir_.Write("outside-target", "keep");
  fs::create_symlink(dir_.Path() / "outside-target", Folder() / "Linked");
  fs::create_symlink(dir_.Path() / "never-made", Folder() / "Dangling");
  fs::create_directories(Folder() / "Folder");
  const struct {
    const char* name;
    Saved result;
  } cases[] = {
      {"Story", Saved::kNameUsed},   {"STORY", Saved::kNameUsed},    {"story", Saved::kNameUsed},
      {"linked", Saved::kNameUsed},  {"Dangling", Saved::kNameUsed}, {"folder", Saved::kNameUsed},
      {"../escape", Saved::kFailed}, {"a/b", Saved::kFailed},        {"", Saved::kFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Docs().Create(c.name, "new"), c.result);
  }
  EXPECT_EQ(Read("Story"), "once upon");
  EXPECT_EQ(ScratchDir::Read((dir_.Path() / "outside-target").string()), "keep");
  EXPECT_FALSE(fs::exists(dir_.Path() / "never-made"));
  EXPECT_FALSE(fs::exists(dir_.Path() / "escape"));
  EXPECT_FALSE(fs::exists(Folder() / "a"));
}

TEST_F(DocumentFolderTest, AFailedWriteLeavesNothingBehind) {
  // A folder that refuses new files.
  {
    testing_support::LockedFolder locked(Folder());
    if (!locked.Locked()) GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_EQ(Docs().Create("Story", "text"), Saved::kFailed);
  }
  EXPECT_TRUE(Docs().List().empty());
  // A disk that fills up in the middle of the write: the half-written file is removed.
  Saved saved = Saved::kWritten;
  {
    testing_support::FileSizeLimit limit(4);
    ASSERT_TRUE(limit.Set());
    saved = Docs().Create("Long story", "more than four bytes");
  }
  EXPECT_EQ(saved, Saved::kFailed);
  EXPECT_TRUE(Docs().List().empty());
  // A folder that is gone.
  EXPECT_EQ(DocumentFolder((dir_.Path() / "gone").string()).Create("Story", "x"), Saved::kFailed);
}

// Another save (another program, a second desk) takes the name after the check and before
// the document gets it: the answer is "name used", never "written" over it or "failed", and
// the other document stays as it was with nothing of this one left beside it.
TEST_F(DocumentFolderTest, ANameTakenWhileTheDocumentIsWrittenIsANameUsed) {
  fw::OutsideFileWriter::SetBeforeNamingForTest(
      [&](const std::string& name) { dir_.Write("Write/" + name, "theirs"); });
  const Saved saved = Docs().Create("Story", "mine");
  fw::OutsideFileWriter::SetBeforeNamingForTest(nullptr);
  EXPECT_EQ(saved, Saved::kNameUsed);
  EXPECT_EQ(Read("Story"), "theirs");
  std::vector<std::string> entries;
  for (const auto& e : fs::directory_iterator(Folder())) entries.push_back(e.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"Story"});
}

// A file an older version saved under a name that is refused now still opens and erases.
TEST_F(DocumentFolderTest, FilesNamedBeforeStayUsable) {
  for (const std::string name : {"   ", "Picnic\xe2\x80\xaegnp"}) {
    SCOPED_TRACE(name);
    dir_.Write("Write/" + name, "old");
    EXPECT_EQ(Docs().Create(name, "new"), Saved::kFailed);
    EXPECT_EQ(Docs().Read(name), std::optional<std::string>("old"));
    EXPECT_TRUE(Docs().Erase(name));
    EXPECT_FALSE(fs::exists(Folder() / name));
  }
}

TEST_F(DocumentFolderTest, EraseRemovesOnlyTheListedFileItself) {
  dir_.Write("Write/Story", "x");
  dir_.Write("Write/Folder/inside", "keep");
  dir_.Write("target", "keep");
  fs::create_symlink(dir_.Path() / "target", Folder() / "Link");
  EXPECT_TRUE(Docs().Erase("Story"));
  EXPECT_FALSE(fs::exists(Folder() / "Story"));
  EXPECT_FALSE(Docs().Erase("Story"));
  EXPECT_FALSE(Docs().Erase("Folder"));
  EXPECT_FALSE(Docs().Erase("Link"));
  EXPECT_FALSE(Docs().Erase("../target"));
  EXPECT_EQ(Read("Folder/inside"), "keep");
  EXPECT_TRUE(fs::is_symlink(Folder() / "Link"));
  EXPECT_EQ(ScratchDir::Read((dir_.Path() / "target").string()), "keep");
}

TEST_F(DocumentFolderTest, ReadsRegularFilesWholeUpToTheLimit) {
  dir_.Write("Write/Story", std::string("a\0b", 3));
  dir_.Write("target", "secret");
  fs::create_symlink(dir_.Path() / "target", Folder() / "Link");
  ASSERT_EQ(::mkfifo((Folder() / "Pipe").c_str(), 0600), 0);
  fs::create_directories(Folder() / "Folder");
  const std::string story("a\0b", 3);
  const struct {
    const char* name;
    size_t limit;
    std::optional<std::string> read;
  } cases[] = {
      {"Story", DocumentFolder::kMaxReadBytes, story},
      {"Story", 3, story},  // exactly at the limit is still read
      {"Story", 2, std::nullopt},
      {"Link", DocumentFolder::kMaxReadBytes, std::nullopt},
      {"Pipe", DocumentFolder::kMaxReadBytes, std::nullopt},  // and does not wait for a writer
      {"Folder", DocumentFolder::kMaxReadBytes, std::nullopt},
      {"Missing", DocumentFolder::kMaxReadBytes, std::nullopt},
      {"../target", DocumentFolder::kMaxReadBytes, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Docs().Read(c.name, c.limit), c.read) << c.name << " up to " << c.limit;
  }
}

TEST_F(DocumentFolderTest, SaysWhyAFileWasNotRead) {
  dir_.Write("Write/Story", "once upon");
  dir_.Write("target", "secret");
  fs::create_symlink(dir_.Path() / "target", Folder() / "Link");
  ASSERT_EQ(::mkfifo((Folder() / "Pipe").c_str(), 0600), 0);
  fs::create_directories(Folder() / "Folder");
  const struct {
    std::string name;
    size_t maxBytes;
    std::string reason;
  } cases[] = {
      {"Story", 9, ""},
      {"Story", 8, "it is larger than 8 bytes"},
      {"Story", 0, "it is larger than 0 bytes"},
      {"Link", 100, "it is a symbolic link"},
      {"Pipe", 100, "it is not a regular file"},
      {"Folder", 100, "it is not a regular file"},
      {"Missing", 100, "it is gone"},
      {"../target", 100, "its name is not valid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DocumentFolder::ReadResult read = Docs().ReadExplained(c.name, c.maxBytes);
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_EQ(read.data.has_value(), c.reason.empty());
  }
  EXPECT_EQ(DocumentFolder::SizeText(4u * 1024 * 1024), "4 MB");
  EXPECT_EQ(DocumentFolder::SizeText(64u * 1024), "64 KB");
  EXPECT_EQ(DocumentFolder::SizeText(1000), "1000 bytes");
}

}  // namespace
