// The print button of the save-and-print pad: prints the document of the page in front (the
// writing, the painting or the drawing) at once on the default printer, through
// DocumentPrinter. When nothing could be printed (no printer, a refused job, no drawing
// picture) the pointer shows the cancel cursor for a moment, so the child sees that the press
// did nothing. On every other page the button does nothing.
#include "app/MainWindowLink.h"
#include "assets/Cursors.h"
#include "documents/DocumentPrinter.h"
#include "framework/EditField.h"
#include "framework/RectControl.h"
#include "framework/StyledDocument.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "painting/DrawingCanvas.h"
#include "vector/SpiniVector.h"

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

// ---- Where a printed drawing comes from.
//
// The drawing page's vector canvas rendered at the asked size, into a picture of its own (the
// canvas's drawing and hit-testing pictures stay as they are). The main window is looked up at
// each call, so the source never outlives it. Get() links it each time it builds the window;
// tests may link a source of their own afterwards.
void backgroundWindow::LinkDrawingPrintSource() {
  DocumentPrinter::SetDrawingPictureSource([](int width, int height) -> fw::PicturePtr {
    fw::Window* main = MainWindowLink::Existing();
    if (main == nullptr) return nullptr;
    auto* canvas = main->Find<SpiniVector>("drawCanvas");
    return canvas != nullptr ? canvas->GetScaledPicture(width, height, 32, false) : nullptr;
  });
}

// ---- Print.

bool backgroundWindow::printButCanvas_MouseDown(int, int) {
  DocumentPrinter::Outcome outcome;
  switch (CurrentPage()) {
    case ActivityPage::kWriting:
      outcome = DocumentPrinter::PrintWriting(WritingOf(Member<fw::EditField>(*this, "TextField")));
      break;
    case ActivityPage::kPainting: {
      auto& painting = Member<DrawingCanvas>(*this, "DrawingCanvas1");
      outcome = DocumentPrinter::PrintPainting(painting.GetContents(), painting.Width(), painting.Height());
      break;
    }
    case ActivityPage::kDrawing: {
      const auto& drawing = Member<fw::RectControl>(*this, "drawCanvas");
      auto& printCanvas = Member<fw::RectControl>(*this, "drawPrintCanvas");
      printCanvas.SetWidth(drawing.Width());
      printCanvas.SetHeight(drawing.Height());
      outcome = DocumentPrinter::PrintDrawing(drawing.Width(), drawing.Height());
      break;
    }
    default:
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
