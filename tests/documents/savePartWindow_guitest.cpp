// The save dialog, driven through its own field and button: which names become which files
// in which folder, the messages that keep it open, and what each kind of document writes.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "documents/savePartWindow.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/OutsideFileWriter.h"
#include "framework/PushButton.h"
#include "framework/StyledDocument.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/LockedFolder.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchDir.h"

namespace {

using pd::DocumentKind;
using testing_support::MainWindowFixture;
using pd::savePartWindow;
using testing_support::ScratchDir;
namespace fs = std::filesystem;

class SaveDialog : public MainWindowFixture {
 protected:
  SaveDialog() : MainWindowFixture({.linked = true, .kindFolders = true}) {}
  void TearDown() override {
    fw::OutsideFileWriter::SetBeforeNamingForTest(nullptr);
    MainWindowFixture::TearDown();
  }
};

// False only when the file system of `folder` has no extended attributes: one is tried on a
// scratch file there.
bool ExtendedAttributesIn(const fs::path& folder) {
  const fs::path scratch = folder / ".xattr-probe";
  std::ofstream(scratch) << "";
  const bool refused =
      ::setxattr(scratch.c_str(), "user.probe", "1", 1, 0) != 0 && (errno == ENOTSUP || errno == EOPNOTSUPP);
  fs::remove(scratch);
  return !refused;
}

// The extended attribute `key` of the file, "<none>" when it has none.
std::string Attribute(const std::string& path, const char* key) {
  char value[64] = {};
  const ssize_t n = ::getxattr(path.c_str(), key, value, sizeof value);
  return n < 0 ? "<none>" : std::string(value, static_cast<size_t>(n));
}

TEST_F(SaveDialog, OpensAskingForTheKindsNameWithItsLayout) {
  auto& dialog = OpenSaveDialog(DocumentKind::kPainting);
  EXPECT_EQ(dialog.Title(), "Save");
  EXPECT_EQ(dialog.Width(), 559);
  EXPECT_EQ(dialog.Height(), 173);
  EXPECT_EQ(dialog.Frame(), 2);
  EXPECT_EQ(Message(dialog), "What do you want to name this Painting?");
  auto& field = In<fw::EditField>(dialog, "fileName");
  EXPECT_EQ(field.LimitText(), 28);
  EXPECT_TRUE(In<fw::PushButton>(dialog, "saveButton").Default());
  // The focus timer puts the typing into the name field.
  EXPECT_TRUE(testing_support::WaitUntil([&] { return field.HasFocus(); }));
}

TEST_F(SaveDialog, NamesBecomeFilesOnlyWhenSafeAndNew) {
  // A writing named "Story" exists; a painting named "Picnic" exists (other kinds' names are free).
  std::ofstream(Docs() / "Write" / "Story") << "old";
  std::ofstream(Docs() / "Paint" / "Picnic") << "old";
  const std::string k28(28, 'k');
  const struct {
    std::string name;
    bool saved;        // the dialog closed and the file is in Write
    const char* text;  // otherwise the message it shows
  } cases[] = {
      {"My story", true, nullptr},
      {"Café à l'école", true, nullptr},
      {" padded ", true, nullptr},
      {"Picnic", true, nullptr},
      {k28, true, nullptr},
      {"", false, "Please type in a name for this Writing project."},
      {"Story", false, "Sorry, you already used that name. Please pick a new name for this Writing project."},
      {"STORY", false, "Sorry, you already used that name. Please pick a new name for this Writing project."},
      {"../x", false, nullptr},
      {"a/b", false, nullptr},
      {".", false, nullptr},
      {"..", false, nullptr},
      {"tab\there", false, nullptr},
      {"   ", false, "Please type in a name for this Writing project."},
      {"\xc2\xa0", false, "Please type in a name for this Writing project."},
      {"Story\xe2\x80\xae", false, nullptr},
      {"St\xe2\x80\x8bory", false, nullptr},
  };
  const std::string bad = savePartWindow::BadNameText(DocumentKind::kWriting);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = AllFiles();
    auto& dialog = OpenSaveDialog(DocumentKind::kWriting);
    const bool closed = SaveAs(dialog, c.name);
    EXPECT_EQ(closed, c.saved);
    if (closed) {
      EXPECT_TRUE(fs::is_regular_file(Docs() / "Write" / c.name));
      auto after = AllFiles();
      EXPECT_EQ(after.size(), before.size() + 1);
    } else {
      EXPECT_EQ(Message(dialog), c.text ? c.text : bad);
      EXPECT_EQ(In<fw::EditField>(dialog, "fileName").Text(), c.name);  // kept for another try
      EXPECT_EQ(AllFiles(), before);
      dialog.Close();
    }
  }
  EXPECT_EQ(ScratchDir::Read((Docs() / "Write" / "Story").string()), "old");
  EXPECT_EQ(ScratchDir::Read((Docs() / "Paint" / "Picnic").string()), "old");
}

TEST_F(SaveDialog, TypedNamesStopAt28CharactersAndReturnSaves) {
  auto& dialog = OpenSaveDialog(DocumentKind::kWriting);
  auto& field = In<fw::EditField>(dialog, "fileName");
  ASSERT_TRUE(testing_support::WaitUntil([&] { return field.HasFocus(); }));
  testing_support::TypeText(std::string(29, 'z'));
  EXPECT_EQ(field.Text(), std::string(28, 'z'));
  testing_support::PressReturn();
  EXPECT_FALSE(StillOpen(&dialog));
  EXPECT_EQ(Files("Write"), std::vector<std::string>{std::string(28, 'z')});
}

TEST_F(SaveDialog, AFolderThatRefusesTheFileKeepsTheDialogAndTheWork) {
  auto& text = Control<fw::EditField>("TextField");
  text.SetText("my work");
  testing_support::LockedFolder locked(Docs() / "Write");
  if (!locked.Locked()) GTEST_SKIP() << "cannot make a folder read-only here";
  auto& dialog = OpenSaveDialog(DocumentKind::kWriting);
  ASSERT_FALSE(SaveAs(dialog, "Story"));
  EXPECT_EQ(Message(dialog),
            "Sorry, this Writing could not be saved on the computer. Please ask a grown-up for help.");
  EXPECT_TRUE(Files("Write").empty());
  EXPECT_EQ(text.Text(), "my work");
}

TEST_F(SaveDialog, AMissingDocumentsFolderIsAFailedSave) {
  fs::remove_all(Docs() / "Draw");
  auto& dialog = OpenSaveDialog(DocumentKind::kDrawing);
  ASSERT_FALSE(SaveAs(dialog, "House"));
  EXPECT_EQ(Message(dialog), savePartWindow::NotSavedText(DocumentKind::kDrawing));
  EXPECT_FALSE(fs::exists(Docs() / "Draw"));
}

TEST_F(SaveDialog, AWritingKeepsEveryStyledRun) {
  auto& text = Control<fw::EditField>("TextField");
  text.SetText("Red bold. Blue italic. Plain under.");
  auto style = [&](int start, int length, auto&& apply) {
    text.SetSelStart(start);
    text.SetSelLength(length);
    apply();
  };
  style(0, 9, [&] {
    text.SetSelBold(true);
    text.SetSelTextColor(fw::Color(200, 0, 0));
    text.SetSelTextSize(30);
  });
  style(10, 12, [&] {
    text.SetSelItalic(true);
    text.SetSelTextColor(fw::Color(0, 0, 220));
    text.SetSelTextFont("Courier");
  });
  style(23, 12, [&] {
    text.SetSelUnderline(true);
    text.SetSelTextSize(8);
  });
  const std::string styled = text.StyledText();
  auto& dialog = OpenSaveDialog(DocumentKind::kWriting);
  ASSERT_TRUE(SaveAs(dialog, "Colours"));
  // The file is exactly the framework's styled-text form of the field.
  const std::string file = ScratchDir::Read((Docs() / "Write" / "Colours").string());
  EXPECT_EQ(file, styled);
  auto doc = fw::StyledDocument::Parse(file);
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->PlainText(), "Red bold. Blue italic. Plain under.");
  ASSERT_GE(doc->runs.size(), 4u);
  EXPECT_TRUE(doc->runs[0].bold);
  EXPECT_EQ(doc->runs[0].size, 30);
  EXPECT_EQ(doc->runs[0].color, fw::Color(200, 0, 0));
  bool italicCourier = false, underlinedSmall = false;
  for (const auto& run : doc->runs) {
    italicCourier |= run.italic && run.font == "Courier" && run.color == fw::Color(0, 0, 220);
    underlinedSmall |= run.underline && run.size == 8;
  }
  EXPECT_TRUE(italicCourier);
  EXPECT_TRUE(underlinedSmall);
  // The page is unchanged by saving, and so is the flag of the drawer.
  EXPECT_EQ(text.StyledText(), styled);
  EXPECT_TRUE(Window().texthaschanged);
}

TEST_F(SaveDialog, APaintingIsAWhite521By448Jpeg) {
  auto& dialog = OpenSaveDialog(DocumentKind::kPainting);
  ASSERT_TRUE(SaveAs(dialog, "Sun"));
  const std::string path = (Docs() / "Paint" / "Sun").string();
  auto picture = fw::FolderItem(path).OpenAsPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 521);
  EXPECT_EQ(picture->Height(), 448);
  // A second tool agrees that this is a JPEG of that size.
  const std::string out = (scratch_.Path() / "file.txt").string();
  if (std::system(("file -b '" + path + "' > '" + out + "'").c_str()) == 0) {
    const std::string said = ScratchDir::Read(out);
    EXPECT_NE(said.find("JPEG"), std::string::npos) << said;
    EXPECT_NE(said.find("521x448"), std::string::npos) << said;
  }
  EXPECT_EQ(Files("Paint"), std::vector<std::string>{"Sun"});  // no temporary file left
}

TEST_F(SaveDialog, ADrawingIsItsTextWithTheDrawingCodes) {
  // The main window's drawing, as the dialog asks for it when Save is pressed.
  std::string drawing("1\0002\0003\001", 7);
  pd::MainWindowLink::Accessors main = pd::backgroundWindow::LinkOperations();
  main.drawingText = [&] { return drawing; };
  pd::MainWindowLink::Link(main);
  auto& dialog = OpenSaveDialog(DocumentKind::kDrawing);
  ASSERT_TRUE(SaveAs(dialog, "House"));
  const std::string path = (Docs() / "Draw" / "House").string();
  EXPECT_EQ(ScratchDir::Read(path), std::string("1\0002\0003\001", 7));
  // The codes are required wherever the folder's file system keeps extended attributes.
  if (ExtendedAttributesIn(Docs() / "Draw")) {
    EXPECT_EQ(Attribute(path, "user.mac.type"), "VCtd");
    EXPECT_EQ(Attribute(path, "user.mac.creator"), "ppDN");
  }
  // The empty drawing is an empty file.
  drawing.clear();
  auto& again = OpenSaveDialog(DocumentKind::kDrawing);
  EXPECT_TRUE(SaveAs(again, "Empty"));
  EXPECT_EQ(ScratchDir::Read((Docs() / "Draw" / "Empty").string()), "");
}

// Writings and paintings carry no type and creator codes: only the drawing's are marked.
TEST_F(SaveDialog, OnlyADrawingIsMarkedWithCodes) {
  for (DocumentKind kind : {DocumentKind::kWriting, DocumentKind::kPainting}) {
    auto& dialog = OpenSaveDialog(kind);
    ASSERT_TRUE(SaveAs(dialog, "Plain"));
  }
  for (const char* sub : {"Write", "Paint"}) {
    const std::string path = (Docs() / sub / "Plain").string();
    ASSERT_TRUE(fs::is_regular_file(path)) << sub;
    char value[16] = {};
    EXPECT_LT(::getxattr(path.c_str(), "user.mac.type", value, sizeof value), 0) << sub;
    EXPECT_LT(::getxattr(path.c_str(), "user.mac.creator", value, sizeof value), 0) << sub;
  }
}

// The name is free when Save is pressed and taken (by another save) before the document gets
// it: the dialog says the name is used and stays open, and the other document is kept.
TEST_F(SaveDialog, ANameTakenWhileSavingSaysAlreadyUsed) {
  fw::OutsideFileWriter::SetBeforeNamingForTest(
      [&](const std::string& name) { std::ofstream(Docs() / "Write" / name) << "theirs"; });
  auto& dialog = OpenSaveDialog(DocumentKind::kWriting);
  ASSERT_FALSE(SaveAs(dialog, "Story"));
  EXPECT_EQ(Message(dialog), savePartWindow::UsedNameText(DocumentKind::kWriting));
  EXPECT_EQ(ScratchDir::Read((Docs() / "Write" / "Story").string()), "theirs");
  EXPECT_EQ(Files("Write"), std::vector<std::string>{"Story"});
  dialog.Close();
}

// A painting that gives no picture (nil) is a failed save: nothing is written.
TEST_F(SaveDialog, APaintingWithoutAPictureIsNotSaved) {
  pd::MainWindowLink::Accessors main = pd::backgroundWindow::LinkOperations();
  main.paintingPicture = [] { return fw::PicturePtr(); };
  pd::MainWindowLink::Link(main);
  auto& dialog = OpenSaveDialog(DocumentKind::kPainting);
  ASSERT_FALSE(SaveAs(dialog, "Sun"));
  EXPECT_EQ(Message(dialog), savePartWindow::NotSavedText(DocumentKind::kPainting));
  EXPECT_TRUE(Files("Paint").empty());
}

}  // namespace
