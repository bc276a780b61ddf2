// The drawings drawer (page 5): choosing a drawing renders it through the hidden canvas
// `tempVectorCanvas` (so previewing never touches the drawing page) into a picture of the
// preview's size, 318 x 237, smoothed; opening it replaces the drawing on the drawing page and
// goes there. A selected entry that cannot be read (not a regular file, too large, gone) shows
// the "?" like no selection and cannot be opened; the drawing page then stays as it is.
#include <optional>
#include <string>

#include "assets/Pictures.h"
#include "documents/DocumentFolder.h"
#include "framework/Canvas.h"
#include "framework/Listbox.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "vector/SpiniVector.h"

namespace pd {
namespace {

// The selected drawing's text; none when nothing is selected or the file cannot be read.
std::optional<std::string> SelectedDrawingText(const fw::Window& w) {
  const fw::String name = Member<fw::Listbox>(w, "drawLoadList").Text();
  if (name.empty()) return std::nullopt;
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind("Drawing");
  if (!folder) return std::nullopt;
  return folder->Read(name);
}

}  // namespace

void backgroundWindow::drawLoadList_Change() {
  auto& preview = Member<fw::Canvas>(*this, "drawLoadPreviewCanvas");
  const bool selected = !Member<fw::Listbox>(*this, "drawLoadList").Text().empty();
  drawPreviewPic = nullptr;
  if (std::optional<std::string> text = SelectedDrawingText(*this)) {
    auto& renderer = Member<SpiniVector>(*this, "tempVectorCanvas");
    renderer.LoadFromString(*text);
    drawPreviewPic = renderer.GetScaledPicture(preview.Width(), preview.Height(), 32, true);
  }
  preview.SetBackdrop(drawPreviewPic);
  Member<fw::RectControl>(*this, "noDrawingChosenText").SetVisible(drawPreviewPic == nullptr);
  Member<fw::RectControl>(*this, "drawOpenBut").SetVisible(drawPreviewPic != nullptr);
  // A listed file that cannot be read can still be erased.
  Member<fw::RectControl>(*this, "drawDeleteBut").SetVisible(selected);
}

// The preview is the backdrop; a repaint only makes sure it is the chosen one (setting it
// again would ask for another repaint).
void backgroundWindow::drawLoadPreviewCanvas_Paint(fw::Graphics&) {
  auto& preview = Member<fw::Canvas>(*this, "drawLoadPreviewCanvas");
  if (preview.Backdrop() != drawPreviewPic) preview.SetBackdrop(drawPreviewPic);
}

// The text is read before anything changes. Whatever was drawn before is discarded without
// asking; the page's tool, colours, fill, width and sides stay.
void backgroundWindow::OpenSelectedDrawing() {
  std::optional<std::string> text = SelectedDrawingText(*this);
  if (!text) return;
  Member<SpiniVector>(*this, "drawCanvas").LoadFromString(*text);
  ShowPage(ActivityPage::kDrawing);
  SetDrawerArt(allclosed());
  savePrintNotificationModule::ShowSaveAndPrint();
}

bool backgroundWindow::drawOpenBut_MouseDown(int, int) {
  OpenSelectedDrawing();
  return false;
}

void backgroundWindow::drawLoadList_DoubleClick() {
  OpenSelectedDrawing();
}

void backgroundWindow::tempVectorCanvas_SelChanged(int) {}

void backgroundWindow::drawLoadList_MouseEnter() {
  SetHint("Choose A File");
}
void backgroundWindow::drawLoadList_MouseExit() {
  SetHint("");
}
void backgroundWindow::drawOpenBut_MouseEnter() {
  SetHint("Open");
}
void backgroundWindow::drawOpenBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::drawDeleteBut_MouseEnter() {
  SetHint("Erase");
}
void backgroundWindow::drawDeleteBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::drawLoadPreviewCanvas_MouseEnter() {
  SetHint("Drawing Preview");
}
void backgroundWindow::drawLoadPreviewCanvas_MouseExit() {
  SetHint("");
}

}  // namespace pd
