// The table of document kinds. Its names are on the child's disk and in the child's dialogs:
// a folder renamed here would hide every saved document of its kind, so each value is pinned
// as the files and messages have it.
#include "app/DocumentKind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pd::ActivityPage;
using pd::DocumentKind;
using pd::DocumentPrinting;

TEST(DocumentKinds, EachKindKeepsItsFolderNameCodesAndHint) {
  const struct {
    DocumentKind kind;
    std::string name;
    std::string folder;
    ActivityPage page;
    std::string macType;
    std::string macCreator;
    bool saved;  // the save dialog saves it
    DocumentPrinting printing;
    std::string previewHint;
  } cases[] = {
      {DocumentKind::kWriting, "Writing", "Write", ActivityPage::kWriting, "", "", true,
       DocumentPrinting::kStyledTextPages, "Writing Preview"},
      {DocumentKind::kPainting, "Painting", "Paint", ActivityPage::kPainting, "", "", true,
       DocumentPrinting::kCentredPicture, "Painting Preview"},
      {DocumentKind::kDrawing, "Drawing", "Draw", ActivityPage::kDrawing, "VCtd", "ppDN", true,
       DocumentPrinting::kPictureAtCorner, "Drawing Preview"},
      {DocumentKind::kNotes, "Notes", "Notes", ActivityPage::kNotes, "", "", false, DocumentPrinting::kNotPrinted,
       ""},
  };
  ASSERT_EQ(pd::DocumentKinds().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const pd::DocumentKindRow& row = pd::KindRow(c.kind);
    EXPECT_EQ(&row, &pd::DocumentKinds()[i]) << "rows are in the order of DocumentKind";
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.folder, c.folder);
    EXPECT_EQ(row.page, c.page);
    EXPECT_EQ(row.macType, c.macType);
    EXPECT_EQ(row.macCreator, c.macCreator);
    EXPECT_EQ(row.content != nullptr, c.saved);
    EXPECT_EQ(row.printing, c.printing);
    EXPECT_EQ(row.previewHint, c.previewHint);
  }
}

// The save and print buttons act on the writing, painting and drawing pages only: the notes
// page saves its notes itself, and no other page has a document.
TEST(DocumentKinds, OnlyTheThreeDocumentPagesHaveADocumentToSaveAndPrint) {
  for (int number = 0; number <= pd::PageNumber(ActivityPage::kParentsSettings); ++number) {
    const auto page = static_cast<ActivityPage>(number);
    const pd::DocumentKindRow* row = pd::DocumentOnPage(page);
    SCOPED_TRACE(number);
    switch (page) {
      case ActivityPage::kWriting:
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, DocumentKind::kWriting);
        break;
      case ActivityPage::kPainting:
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, DocumentKind::kPainting);
        break;
      case ActivityPage::kDrawing:
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, DocumentKind::kDrawing);
        break;
      default:
        EXPECT_EQ(row, nullptr);
    }
  }
}

}  // namespace
