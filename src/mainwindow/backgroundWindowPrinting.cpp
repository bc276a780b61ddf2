// The print button of the save-and-print pad: prints the document of the page in front (the
// writing, the painting or the drawing) at once on the default printer, through
// DocumentPrinter. When nothing could be printed (no printer, a refused job, no drawing
// picture) the pointer shows the cancel cursor for a moment, so the child sees that the press
// did nothing. On every other page the button does nothing.
#include "app/DocumentKind.h"
#include "assets/Cursors.h"
#include "documents/DocumentPrinter.h"
#include "documents/DrawingCanvas.h"
#include "framework/EditField.h"
#include "framework/RectControl.h"
#include "framework/StyledDocument.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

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

}  // namespace

// ---- Print.

bool backgroundWindow::printButCanvas_MouseDown(int, int) {
  const DocumentKindRow* kind = DocumentOnPage(CurrentPage());
  DocumentPrinter::Outcome outcome;
  switch (kind != nullptr ? kind->printing : DocumentPrinting::kNotPrinted) {
    case DocumentPrinting::kStyledTextPages:
      outcome = DocumentPrinter::PrintWriting(WritingOf(Member<fw::EditField>(*this, "TextField")));
      break;
    case DocumentPrinting::kCentredPicture: {
      auto& painting = Member<DrawingCanvas>(*this, "DrawingCanvas1");
      outcome = DocumentPrinter::PrintPainting(painting.GetContents(), painting.Width(), painting.Height());
      break;
    }
    case DocumentPrinting::kPictureAtCorner: {
      const auto& drawing = Member<fw::RectControl>(*this, "drawCanvas");
      auto& printCanvas = Member<fw::RectControl>(*this, "drawPrintCanvas");
      printCanvas.SetWidth(drawing.Width());
      printCanvas.SetHeight(drawing.Height());
      outcome = DocumentPrinter::PrintDrawing(drawing.Width(), drawing.Height());
      break;
    }
    case DocumentPrinting::kNotPrinted:
      return false;  // no document on this page
  }
  if (outcome != DocumentPrinter::Outcome::kPrinted) ShowNothingPrinted();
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
