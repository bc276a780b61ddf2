// The paintings drawer (page 6): choosing a painting shows it stretched over the preview;
// opening it puts it on an emptied painting canvas and goes to the painting page. A selected
// entry that does not read as a picture (not a picture, cut short, unreadable) shows the "?"
// like no selection and cannot be opened; the painting on the canvas then stays as it is. A
// camera's photo larger than a painting may be shows in the preview, read reduced, but is not
// read whole for the canvas: opening it shows why in the preview instead, as the other drawers
// do, and the painting on the canvas stays as it is.
#include <string>

#include "app/App.h"
#include "app/DocumentKind.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/FolderItem.h"
#include "framework/Listbox.h"
#include "framework/StaticText.h"
#include "layout/MemberLookup.h"
#include "mainwindow/DrawerRefusal.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "painting/DrawingCanvas.h"

namespace pd {
namespace {

// The selected painting file; nil when nothing is selected.
fw::FolderItemPtr SelectedPaintingFile(const fw::Window& w) {
  const fw::String name = Member<fw::Listbox>(w, "paintLoadList").Text();
  if (name.empty()) return nullptr;
  App* app = App::Instance();
  if (app == nullptr || app->docsFolder == nullptr) throw fw::NilObjectException("no documents folder");
  fw::FolderItemPtr folder = app->docsFolder->Child(KindRow(DocumentKind::kPainting).folder);
  return folder == nullptr ? nullptr : folder->Child(name);
}

// The selected painting file read whole, for the canvas; nil when nothing is selected or the file
// is not a readable picture.
fw::PicturePtr SelectedPainting(const fw::Window& w) {
  fw::FolderItemPtr file = SelectedPaintingFile(w);
  return file == nullptr ? nullptr : file->OpenAsPicture();
}

// The same for the preview, which stretches it to its own size: read no larger than that (a
// camera's photo is decoded at a fraction of its size).
fw::PicturePtr SelectedPaintingToPreview(const fw::Window& w, const fw::Canvas& preview) {
  fw::FolderItemPtr file = SelectedPaintingFile(w);
  return file == nullptr ? nullptr : file->OpenAsPictureToShow(preview.Width(), preview.Height());
}

// Every painting fills the whole preview, whatever its proportions.
void DrawStretched(fw::Graphics& g, const fw::PicturePtr& pic, int width, int height) {
  g.DrawPicture(pic, 0, 0, width, height, 0, 0, pic->Width(), pic->Height());
}

// A photo shown in the preview that does not read whole has more pixels than the canvas takes:
// read to show, a photo of up to FolderItem::kMaxPicturePixelsToShow reads reduced, while the
// whole read refuses more than kMaxPicturePixels and nothing else that the reduced read allows.
// The preview shows why in place of the photo, above the "?", and offers no open button.
void ShowTooLargeToOpen(backgroundWindow& w) {
  auto& preview = Member<fw::Canvas>(w, "paintLoadPreviewCanvas");
  w.paintPreviewPic = nullptr;
  const fw::String refusal = "This painting can't be opened: it has more than " +
                             std::to_string(fw::FolderItem::kMaxPicturePixels / 1000000) + " million pixels.";
  preview.GetGraphics().DrawPicture(DrawerRefusalPicture(refusal, preview.Width(), preview.Height()), 0, 0);
  Member<fw::RectControl>(w, "noPaintingChosenText").SetVisible(true);
  Member<fw::RectControl>(w, "paintOpenBut").SetVisible(false);
}

}  // namespace

void backgroundWindow::paintLoadList_Change() {
  auto& preview = Member<fw::Canvas>(*this, "paintLoadPreviewCanvas");
  const bool selected = !Member<fw::Listbox>(*this, "paintLoadList").Text().empty();
  paintPreviewPic = SelectedPaintingToPreview(*this, preview);
  // The preview's drawing layer keeps what was drawn on it: it is cleared for every choice.
  preview.GetGraphics().ClearRect(0, 0, preview.Width(), preview.Height());
  preview.SetBackdrop(nullptr);
  Member<fw::RectControl>(*this, "noPaintingChosenText").SetVisible(paintPreviewPic == nullptr);
  if (paintPreviewPic != nullptr)
    DrawStretched(preview.GetGraphics(), paintPreviewPic, preview.Width(), preview.Height());
  Member<fw::RectControl>(*this, "paintOpenBut").SetVisible(paintPreviewPic != nullptr);
  Member<fw::RectControl>(*this, "paintDeleteBut").SetVisible(selected);
}

// The preview's own layer already shows the chosen painting; a repaint draws it again beneath.
void backgroundWindow::paintLoadPreviewCanvas_Paint(fw::Graphics& g) {
  auto& preview = Member<fw::Canvas>(*this, "paintLoadPreviewCanvas");
  if (paintPreviewPic != nullptr) {
    DrawStretched(g, paintPreviewPic, preview.Width(), preview.Height());
  } else if (preview.Backdrop() != nullptr) {
    preview.SetBackdrop(nullptr);
  }
}

// The picture is read before anything changes: a file that does not read leaves the painting
// as it was, and the preview is read again to show what the file is now. Whatever was painted
// before is discarded without asking.
void backgroundWindow::OpenSelectedPainting() {
  fw::PicturePtr painting = SelectedPainting(*this);
  if (painting == nullptr) {
    paintLoadList_Change();
    if (paintPreviewPic != nullptr) ShowTooLargeToOpen(*this);
    return;
  }
  DrawingCanvas& canvas = Member<DrawingCanvas>(*this, "DrawingCanvas1");
  canvas.Clear();
  canvas.Refresh(true);
  canvas.openDMpic(painting);
  ShowPage(ActivityPage::kPainting);
  SetDrawerArt(allclosed());
  savePrintNotificationModule::ShowSaveAndPrint();
}

bool backgroundWindow::paintOpenBut_MouseDown(int, int) {
  OpenSelectedPainting();
  return false;
}

void backgroundWindow::paintLoadList_DoubleClick() {
  OpenSelectedPainting();
}

void backgroundWindow::paintLoadList_MouseEnter() {
  SetHint("Choose A File");
}
void backgroundWindow::paintLoadList_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintOpenBut_MouseEnter() {
  SetHint("Open");
}
void backgroundWindow::paintOpenBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintDeleteBut_MouseEnter() {
  SetHint("Erase");
}
void backgroundWindow::paintDeleteBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintLoadPreviewCanvas_MouseEnter() {
  SetHint(KindRow(DocumentKind::kPainting).previewHint);
}
void backgroundWindow::paintLoadPreviewCanvas_MouseExit() {
  SetHint("");
}

}  // namespace pd
