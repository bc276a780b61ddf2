/*
 * Holds the table of document kinds as a function-local static vector, built on the first call,
 * and looks rows up in it by kind or by page. The content functions for writing, painting and
 * drawing each ask MainWindowLink for the main window's document, so calling one raises the
 * nil-object error when that operation isn't linked. KindRow and DocumentOnPage both walk the
 * table in order and return the first match.
 */
#include "app/DocumentKind.h"

#include <stdexcept>

#include "app/MainWindowLink.h"
#include "framework/FolderItem.h"
#include "framework/PictureFile.h"

namespace pd {
namespace {

// A writing is the writing page's text with its styles, in the framework's styled-text form.
std::optional<fw::String> WritingContent() {
  // The string is wrapped as it is, so a writing never answers nullopt.
  return MainWindowLink::WritingStyledText();
}

// A painting is the painting page's picture as a JPEG file at the framework's usual quality.
std::optional<fw::String> PaintingContent() {
  const fw::PicturePtr painting = MainWindowLink::PaintingPicture();
  // No picture on the painting page means nothing to save, and the save dialog gets no bytes.
  if (painting == nullptr) return std::nullopt;
  return fw::PictureFile::JpegBytes(painting, fw::FolderItem::kDefaultJpegQuality);
}

// A drawing is the drawing page's drawing text, whole, nothing added.
std::optional<fw::String> DrawingContent() {
  return MainWindowLink::DrawingText();
}

}  // namespace

const std::vector<DocumentKindRow>& DocumentKinds() {
  // The table is built once, and its order follows DocumentKind's enumerators. Empty macType and
  // macCreator mean no codes are marked, and only Drawing has them.
  static const std::vector<DocumentKindRow> kinds = {
      {.kind = DocumentKind::kWriting,
       .name = "Writing",
       .folder = "Write",
       .page = ActivityPage::kWriting,
       .macType = "",
       .macCreator = "",
       .content = WritingContent,
       .printing = DocumentPrinting::kStyledTextPages,
       .previewHint = "Writing Preview"},
      {.kind = DocumentKind::kPainting,
       .name = "Painting",
       .folder = "Paint",
       .page = ActivityPage::kPainting,
       .macType = "",
       .macCreator = "",
       .content = PaintingContent,
       .printing = DocumentPrinting::kCentredPicture,
       .previewHint = "Painting Preview"},
      {.kind = DocumentKind::kDrawing,
       .name = "Drawing",
       .folder = "Draw",
       .page = ActivityPage::kDrawing,
       .macType = "VCtd",
       .macCreator = "ppDN",
       .content = DrawingContent,
       .printing = DocumentPrinting::kPictureAtCorner,
       .previewHint = "Drawing Preview"},
      {.kind = DocumentKind::kNotes,
       .name = "Notes",
       .folder = "Notes",
       .page = ActivityPage::kNotes,
       .macType = "",
       .macCreator = "",
       .content = nullptr,
       .printing = DocumentPrinting::kNotPrinted,
       .previewHint = ""},
  };
  return kinds;
}

const DocumentKindRow& KindRow(DocumentKind kind) {
  for (const DocumentKindRow& row : DocumentKinds()) {
    if (row.kind == kind) return row;
  }
  // This is reached only when a DocumentKind value has no row in the table above.
  throw std::logic_error("a document kind without a row");
}

const DocumentKindRow* DocumentOnPage(ActivityPage page) {
  for (const DocumentKindRow& row : DocumentKinds()) {
    // The content check skips kinds the save dialog doesn't save. On the notes page the Notes row
    // matches the page but has no content, so the answer is nullptr.
    if (row.page == page && row.content != nullptr) return &row;
  }
  return nullptr;
}

}  // namespace pd
