// The drawings drawer (page 5): choosing a drawing renders it through the hidden canvas
// `tempVectorCanvas` (so previewing never touches the drawing page) into a picture of the
// preview's size, 318 x 237, smoothed; opening it replaces the drawing on the drawing page and
// goes there. A selected entry that cannot be read (not a regular file, too large, gone) or
// that the drawing caps refuse (too many shapes or points, DrawingText) shows the "?" with the
// reason on the preview and cannot be opened; the drawing page then stays as it is.
#include <optional>
#include <string>

#include "app/DocumentKind.h"
#include "assets/Pictures.h"
#include "documents/DocumentFolder.h"
#include "framework/Canvas.h"
#include "framework/Listbox.h"
#include "framework/Picture.h"
#include "layout/MemberLookup.h"
#include "mainwindow/DrawerRefusal.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "vector/DrawingText.h"
#include "vector/SpiniVector.h"

namespace pd {
namespace {

// The selected drawing's text, or why there is none to load ("" when nothing is selected).
struct SelectedDrawing {
  std::optional<std::string> text;
  fw::String refusal;
};

SelectedDrawing ReadSelectedDrawing(const fw::Window& w) {
  const fw::String name = Member<fw::Listbox>(w, "drawLoadList").Text();
  if (name.empty()) return {};
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(DocumentKind::kDrawing);
  if (!folder) return {};
  DocumentFolder::ReadResult read = folder->ReadExplained(name, DrawingText::kMaxBytes);
  std::optional<std::string> why = read.data ? DrawingText::Refusal(*read.data) : read.reason;
  if (why) return {std::nullopt, "This drawing can't be opened: " + *why + "."};
  return {std::move(read.data), ""};
}

}  // namespace

void backgroundWindow::drawLoadList_Change() {
  auto& preview = Member<fw::Canvas>(*this, "drawLoadPreviewCanvas");
  const bool selected = !Member<fw::Listbox>(*this, "drawLoadList").Text().empty();
  drawPreviewPic = nullptr;
  const SelectedDrawing chosen = ReadSelectedDrawing(*this);
  auto& renderer = Member<SpiniVector>(*this, "tempVectorCanvas");
  const bool loaded = chosen.text && renderer.LoadFromString(*chosen.text);
  if (loaded) {
    drawPreviewPic = renderer.GetScaledPicture(preview.Width(), preview.Height(), 32, true);
  } else if (!chosen.refusal.empty()) {
    drawPreviewPic = DrawerRefusalPicture(chosen.refusal, preview.Width(), preview.Height());
  }
  preview.SetBackdrop(drawPreviewPic);
  Member<fw::RectControl>(*this, "noDrawingChosenText").SetVisible(!loaded);
  Member<fw::RectControl>(*this, "drawOpenBut").SetVisible(loaded);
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
  const SelectedDrawing chosen = ReadSelectedDrawing(*this);
  if (!chosen.text || !Member<SpiniVector>(*this, "drawCanvas").LoadFromString(*chosen.text)) return;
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
  SetHint(KindRow(DocumentKind::kDrawing).previewHint);
}
void backgroundWindow::drawLoadPreviewCanvas_MouseExit() {
  SetHint("");
}

}  // namespace pd
