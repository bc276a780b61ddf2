/*
 * Tests FolderItem, which joins names onto a path, lists a folder's visible entries, reports entry
 * kinds and sizes, creates and deletes single entries, and reads and writes extended attributes;
 * UserFolders is checked against the environment. Items are numbered from 1 in Item, and Items
 * must match that order from a single folder read, counted through FolderItemSeam.
 */
#include "framework/FolderItem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "framework/UserFolders.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using fw::FolderItem;
using fw::FolderItemPtr;
using testing_support::ScratchDir;

// Reads names through the 1-based Item(i) for i from 1 to Count(), giving the reference order that
// Items() is compared with below.
std::vector<std::string> Listing(const FolderItemPtr& folder) {
  std::vector<std::string> names;
  for (int i = 1; i <= folder->Count(); ++i) names.push_back(folder->Item(i)->Name());
  return names;
}

// Child accepts only one plain name: empty, ".", "..", anything with a slash and anything with a
// NUL byte give null, while "...", dot-prefixed, spaced and non-ASCII names join onto the parent
// path.
TEST(FolderItem, ChildNeverLeavesItsFolder) {
  const FolderItemPtr docs = FolderItem::FromPath("/home/kid/Documents");
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "a/b", "/etc", "../x", "..//", std::string("a\0b", 3)}) {
    EXPECT_EQ(docs->Child(bad), nullptr) << "\"" << bad << "\"";
  }
  for (const std::string good : {"Paint", "...", ".hidden", "a b", "ünï"}) {
    const FolderItemPtr child = docs->Child(good);
    ASSERT_NE(child, nullptr) << good;
    EXPECT_EQ(child->Path(), "/home/kid/Documents/" + good);
    EXPECT_EQ(child->Name(), good);
    EXPECT_EQ(child->Parent()->Path(), docs->Path());
  }
  // Joining onto "/" adds no second slash, so the result is "/etc" rather than "//etc".
  EXPECT_EQ(FolderItem::FromPath("/")->Child("etc")->Path(), "/etc");
}

TEST(FolderItem, PathsNamesAndParents) {
  // Trailing slashes are trimmed before the name and parent are taken; "/" has no parent and an
  // empty path gives null.
  EXPECT_EQ(FolderItem::FromPath("/a/b/")->Path(), "/a/b");
  EXPECT_EQ(FolderItem::FromPath("/a/b//")->Name(), "b");
  EXPECT_EQ(FolderItem::FromPath("/a/b")->DisplayName(), "b");
  EXPECT_EQ(FolderItem::FromPath("/a")->Parent()->Path(), "/");
  EXPECT_EQ(FolderItem::FromPath("/")->Parent(), nullptr);
  EXPECT_EQ(FolderItem::FromPath(""), nullptr);
}

TEST(FolderItem, ListsVisibleEntriesInByteOrder) {
  ScratchDir dir;
  for (const char* name : {"b", "B", "a", "Z", "ä", ".hidden", "10", "9", "a b"}) dir.Write(name, "x");
  fs::create_directory(dir.Path() / "sub");
  fs::create_directory(dir.Path() / ".cache");
  const FolderItemPtr folder = FolderItem::FromPath(dir.Path());
  // Byte order: digits before uppercase before lowercase, "10" before "9" because '1' < '9', "a"
  // before "a b" as its prefix, and "ä" last because its UTF-8 bytes are above 0x7F. Names
  // starting with a dot are left out, whether they are files or folders.
  EXPECT_EQ(Listing(folder), (std::vector<std::string>{"10", "9", "B", "Z", "a", "a b", "b", "sub", "ä"}));
  // Items gives the same entries in the same order, from a single read of the folder.
  fw::FolderItemSeam::ResetForTest();
  const std::vector<FolderItemPtr> items = folder->Items();
  EXPECT_EQ(fw::FolderItemSeam::ListingsForTest(), 1);
  std::vector<std::string> itemNames;
  for (const FolderItemPtr& item : items) {
    itemNames.push_back(item->Name());
    EXPECT_EQ(item->Parent()->Path(), folder->Path());
  }
  EXPECT_EQ(itemNames, Listing(folder));
  EXPECT_TRUE(folder->Child("a")->Items().empty());
  EXPECT_TRUE(folder->Child("missing")->Items().empty());
  // Indexes outside 1..Count(), including 0 and negatives, answer null.
  EXPECT_EQ(folder->Item(0), nullptr);
  EXPECT_EQ(folder->Item(folder->Count() + 1), nullptr);
  EXPECT_EQ(folder->Item(-1), nullptr);
  // A file and a missing path have no entries.
  EXPECT_EQ(folder->Child("a")->Count(), 0);
  EXPECT_EQ(folder->Child("a")->Item(1), nullptr);
  EXPECT_EQ(folder->Child("missing")->Count(), 0);
}

TEST(FolderItem, KindsOfEntries) {
  ScratchDir dir;
  dir.Write("file", "hello");
  fs::create_directory(dir.Path() / "folder");
  fs::create_symlink(dir / "file", dir.Path() / "linkToFile");
  fs::create_symlink(dir / "folder", dir.Path() / "linkToFolder");
  fs::create_symlink(dir / "gone", dir.Path() / "dangling");
  // Links are followed for Exists, Directory and Length, so linkToFile reports 5 bytes, yet
  // IsRegularFile is false for every link. A dangling link still counts as existing, with length
  // 0.
  struct Case {
    const char* name;
    bool exists, directory, regular;
    int64_t length;
  } cases[] = {
      {"file", true, false, true, 5},        {"folder", true, true, false, 0},
      {"linkToFile", true, false, false, 5}, {"linkToFolder", true, true, false, 0},
      {"dangling", true, false, false, 0},   {"missing", false, false, false, 0},
  };
  const FolderItemPtr folder = FolderItem::FromPath(dir.Path());
  for (const Case& c : cases) {
    const FolderItemPtr item = folder->Child(c.name);
    EXPECT_EQ(item->Exists(), c.exists) << c.name;
    EXPECT_EQ(item->Directory(), c.directory) << c.name;
    EXPECT_EQ(item->IsRegularFile(), c.regular) << c.name;
    EXPECT_EQ(item->Length(), c.length) << c.name;
  }
  EXPECT_TRUE(folder->IsWriteable());
  // A path with nothing behind it is not writeable.
  EXPECT_FALSE(folder->Child("missing")->IsWriteable());
}

// CreateAsFolder succeeds again on an existing folder and fails where a file stands, leaving the
// file's contents untouched. It does not make missing parents.
TEST(FolderItem, CreateAsFolder) {
  ScratchDir dir;
  const FolderItemPtr folder = FolderItem::FromPath(dir.Path());
  const FolderItemPtr paint = folder->Child("Paint");
  EXPECT_TRUE(paint->CreateAsFolder());
  EXPECT_TRUE(paint->Directory());
  EXPECT_TRUE(paint->CreateAsFolder());  // already there: still a folder
  dir.Write("file", "x");
  EXPECT_FALSE(folder->Child("file")->CreateAsFolder());
  EXPECT_EQ(ScratchDir::Read(dir / "file"), "x");
  EXPECT_FALSE(folder->Child("no")->Child("deeper")->CreateAsFolder());
}

TEST(FolderItem, DeleteRemovesOnlyThatEntry) {
  ScratchDir dir;
  const FolderItemPtr folder = FolderItem::FromPath(dir.Path());
  dir.Write("note", "x");
  fs::create_directory(dir.Path() / "empty");
  dir.Write("full/keep.txt", "keep");
  dir.Write("target/inside.txt", "inside");
  fs::create_symlink(dir / "target", dir.Path() / "link");
  fs::create_symlink(dir / "gone", dir.Path() / "dangling");

  EXPECT_TRUE(folder->Child("note")->Delete());
  EXPECT_FALSE(fs::exists(dir / "note"));
  EXPECT_TRUE(folder->Child("empty")->Delete());
  EXPECT_FALSE(fs::exists(dir / "empty"));

  EXPECT_FALSE(folder->Child("full")->Delete());  // never recursive
  EXPECT_EQ(ScratchDir::Read(dir / "full/keep.txt"), "keep");

  EXPECT_TRUE(folder->Child("link")->Delete());  // the link goes, not what it points to
  EXPECT_FALSE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(ScratchDir::Read(dir / "target/inside.txt"), "inside");

  // A dangling link is removed even though its target is gone; a missing entry answers false.
  EXPECT_TRUE(folder->Child("dangling")->Delete());
  EXPECT_FALSE(fs::is_symlink(dir / "dangling"));
  EXPECT_FALSE(folder->Child("missing")->Delete());
}

TEST(FolderItem, AttributesRoundTrip) {
  ScratchDir dir;
  dir.Write("drawing", "x");
  const FolderItemPtr file = FolderItem::FromPath(dir / "drawing");
  // File systems without user attributes refuse the first write, and the rest is skipped.
  if (!file->SetAttribute("pippadoon.type", "VCtd")) GTEST_SKIP() << "no extended attributes here";
  EXPECT_EQ(file->Attribute("pippadoon.type"), "VCtd");
  // Values are raw bytes: a NUL and 0xFF come back unchanged.
  const std::string binary("a\0\xff", 3);
  EXPECT_TRUE(file->SetAttribute("pippadoon.raw", binary));
  EXPECT_EQ(file->Attribute("pippadoon.raw"), binary);
  // An empty value reads back exactly as an absent attribute does.
  EXPECT_TRUE(file->SetAttribute("pippadoon.type", ""));
  EXPECT_EQ(file->Attribute("pippadoon.type"), "");
  EXPECT_EQ(file->Attribute("pippadoon.none"), "");
  // An empty attribute name and a missing file are both refused on write, and reading from a
  // missing file gives an empty value.
  EXPECT_FALSE(file->SetAttribute("", "x"));
  EXPECT_FALSE(FolderItem::FromPath(dir / "missing")->SetAttribute("pippadoon.type", "x"));
  EXPECT_EQ(FolderItem::FromPath(dir / "missing")->Attribute("pippadoon.type"), "");
}

TEST(FolderItem, OpenAsPictureRefusesWhatIsNoFile) {
  ScratchDir dir;
  const FolderItemPtr folder = FolderItem::FromPath(dir.Path());
  EXPECT_EQ(folder->OpenAsPicture(), nullptr);
  EXPECT_EQ(folder->Child("missing")->OpenAsPicture(), nullptr);
  // SaveAsJPEG with no picture answers false.
  EXPECT_FALSE(folder->Child("x.jpg")->SaveAsJPEG(nullptr));
}

// Expects the environment to set HOME and XDG_CONFIG_HOME. Preferences must equal the latter
// exactly, and Temporary must already exist as a folder.
TEST(UserFolders, FollowsTheUsersFolders) {
  const std::string home = std::getenv("HOME");
  ASSERT_NE(fw::UserFolders::Documents(), nullptr);
  EXPECT_EQ(fw::UserFolders::Documents()->Path(), home + "/Documents");
  EXPECT_EQ(fw::UserFolders::Preferences()->Path(), std::getenv("XDG_CONFIG_HOME"));
  EXPECT_TRUE(fw::UserFolders::Temporary()->Directory());
}

}  // namespace
