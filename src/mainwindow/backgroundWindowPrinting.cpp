// The print button of the save-and-print pad: prints the document of the page in front (the
// writing, the painting or the drawing) at once on the default printer, through
// DocumentPrinter. When nothing could be printed (no printer, a refused job, no drawing
// picture) the pointer shows the cancel cursor for a moment, so the child sees that the press
// did nothing. The page's kind and how it prints come from DocumentKinds; on every other page
// the button does nothing.
#include <optional>

#include "app/DocumentKind.h"
#include "assets/Cursors.h"
#include "documents/DocumentPrinter.h"
#include "framework/EditField.h"
#include "framework/RectControl.h"
#include "framework/StyledDocument.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "painting/DrawingCanvas.h"

namespace pd {
namespace {

constexpr const char* kNothingPrintedTimer = "nothingPrintedTimer";
constexpr int kNothingPrintedMs = 1000;

// The writing with its styles; a field text that is not in the styled form prints plain.
fw::StyledDocument WritingOf(const fw::EditField& field) {
  if (std::optional<fw::StyledDocument> styled = fw::StyledDocument::Parse(field.StyledText())) return *styled;
  fw::StyledDocument plain;
  fw::StyledRun run;
  run.text = field.Text();
  plain.Append(run);
  return plain;
}

// The document of the page in front, printed the way its kind prints; nothing when the page
// has no document.
std::optional<DocumentPrinter::Outcome> PrintDocumentOnPage(backgroundWindow& w) {
  const DocumentKindRow* kind = DocumentOnPage(w.CurrentPage());
  switch (kind != nullptr ? kind->printing : DocumentPrinting::kNotPrinted) {
    case DocumentPrinting::kStyledTextPages:
      return DocumentPrinter::PrintWriting(WritingOf(Member<fw::EditField>(w, "TextField")));
    case DocumentPrinting::kCentredPicture: {
      auto& painting = Member<DrawingCanvas>(w, "DrawingCanvas1");
      return DocumentPrinter::PrintPainting(painting.GetContents(), painting.Width(), painting.Height());
    }
    case DocumentPrinting::kPictureAtCorner: {
      const auto& drawing = Member<fw::RectControl>(w, "drawCanvas");
      auto& printCanvas = Member<fw::RectControl>(w, "drawPrintCanvas");
      printCanvas.SetWidth(drawing.Width());
      printCanvas.SetHeight(drawing.Height());
      return DocumentPrinter::PrintDrawing(drawing.Width(), drawing.Height());
    }
    case DocumentPrinting::kNotPrinted:
      break;
  }
  return std::nullopt;
}

}  // namespace

// ---- Print.

bool backgroundWindow::printButCanvas_MouseDown(int, int) {
  const std::optional<DocumentPrinter::Outcome> outcome = PrintDocumentOnPage(*this);
  if (outcome && *outcome != DocumentPrinter::Outcome::kPrinted) ShowNothingPrinted();
  return false;
}

// The cancel cursor for a moment, then the cursor from before, unless something (the pointer
// leaving the button) has set another one meanwhile.
void backgroundWindow::ShowNothingPrinted() {
  fw::MouseCursorPtr now = GetMouseCursor();
  if (nothingPrintedCursor_ == nullptr || now != nothingPrintedCursor_) cursorBeforeNothingPrinted_ = now;
  nothingPrintedCursor_ = cancelcur();
  SetMouseCursor(nothingPrintedCursor_);
  auto* timer = Find<fw::Timer>(kNothingPrintedTimer);
  if (timer == nullptr) {
    auto made = std::make_unique<fw::Timer>();
    made->SetPeriod(kNothingPrintedMs);
    made->InstallEventHandler<void()>("Action", [this] {
      if (GetMouseCursor() == nothingPrintedCursor_) SetMouseCursor(cursorBeforeNothingPrinted_);
      nothingPrintedCursor_ = nullptr;
      cursorBeforeNothingPrinted_ = nullptr;
    });
    timer = made.get();
    AddControl(kNothingPrintedTimer, std::move(made));
  }
  timer->SetMode(fw::Timer::kModeSingle);
}

}  // namespace pd
