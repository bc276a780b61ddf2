// The kinds of document a child keeps in the documents folder, as one table: for each kind
// its name, its sub-folder, the page it is made on, the type and creator codes of its files,
// where its bytes come from when it is saved, how it prints and the hint over its drawer's
// preview. Start-up makes the sub-folders from it; the save dialog, the printer, the drawers
// and the notes page find a kind's folder and its ways in it. No other file names a kind.
#pragma once

#include <optional>
#include <vector>

#include "app/ActivityPage.h"
#include "framework/Types.h"

namespace pd {

enum class DocumentKind { kWriting, kPainting, kDrawing, kNotes };

// How a kind's document goes to the printer (DocumentPrinter; the print button).
enum class DocumentPrinting {
  kNotPrinted,
  kStyledTextPages,   // styled text laid out in blocks of whole lines, one block per page
  kCentredPicture,    // the page's picture unscaled, centred for its canvas's size
  kPictureAtCorner,   // a picture rendered at the canvas's size, from the page's top-left corner
};

struct DocumentKindRow {
  DocumentKind kind;
  // The kind as the child reads it in the save dialog ("What do you want to name this
  // Painting?"); also the name of its print job.
  const char* name;
  // Its folder in the documents folder, made at start-up; its documents' files are in it.
  const char* folder;
  // The page it is made on: the save and print buttons act on that page's document.
  ActivityPage page;
  // The classic type and creator codes marked beside a saved file; empty for none.
  const char* macType;
  const char* macCreator;
  // Where its bytes come from when the save dialog saves it: the document of the main window
  // (through a named operation of MainWindowLink) in the form of its files; nothing when there
  // is none to save. nullptr: the save dialog does not save this kind (notes are written by
  // the notes page).
  std::optional<fw::String> (*content)();
  DocumentPrinting printing;
  // The hint over its drawer's preview; empty when it has no drawer.
  const char* previewHint;
};

// Every kind, in the order of DocumentKind.
const std::vector<DocumentKindRow>& DocumentKinds();
const DocumentKindRow& KindRow(DocumentKind kind);
// The kind whose document the save and print buttons act on when `page` is in front: the one
// made on that page that the save dialog saves; nullptr on every other page.
const DocumentKindRow* DocumentOnPage(ActivityPage page);

}  // namespace pd
