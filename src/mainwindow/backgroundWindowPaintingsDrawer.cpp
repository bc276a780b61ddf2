// The paintings drawer (page 6): choosing a painting shows it stretched over the preview;
// opening it puts it on an emptied painting canvas and goes to the painting page. A selected
// entry that does not read as a picture (not a picture, cut short, unreadable) shows the "?"
// like no selection and cannot be opened; the painting on the canvas then stays as it is.
//
// No picture is decoded on the window's thread: a camera's photo takes a few hundred
// milliseconds, and the window would not answer meanwhile. A choice shows at once, with the
// preview empty (no "?", no open button) while a worker reads the picture, reduced to the
// preview's size; the preview, or the "?", follows when the read ends. Opening reads the whole
// picture on a worker too, and puts it on the canvas when the read ends, if the drawer still
// shows the same choice. Each read belongs to the choice it was begun for: a later choice drops
// it.
//
// A camera's photo larger than a painting may be shows in the preview, read reduced, but the
// painting page cannot take it: its header says so before anything is read, and the drawer
// then offers no open button and says why at once, at the top of the preview, as the other
// drawers do, above the photo when it comes.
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

// Why the painting in `file` cannot be opened, judged from its header alone; "" when nothing
// there says so (reading it whole may still fail). A photo shown in the preview may have more
// pixels than the canvas takes: read to show, a photo of up to
// FolderItem::kMaxPicturePixelsToShow reads reduced, while the whole read refuses more than
// kMaxPicturePixels.
fw::String RefusalFromHeader(const fw::FolderItem& file) {
  if (!file.DeclaresTooManyPixelsToOpen()) return "";
  return "This painting can't be opened: it has more than " +
         std::to_string(fw::FolderItem::kMaxPicturePixels / 1000000) + " million pixels.";
}

// Every painting fills the whole preview, whatever its proportions.
void DrawStretched(fw::Graphics& g, const fw::PicturePtr& pic, int width, int height) {
  g.DrawPicture(pic, 0, 0, width, height, 0, 0, pic->Width(), pic->Height());
}

}  // namespace

void backgroundWindow::paintLoadList_Change() {
  auto& preview = Member<fw::Canvas>(*this, "paintLoadPreviewCanvas");
  const bool selected = !Member<fw::Listbox>(*this, "paintLoadList").Text().empty();
  const int choice = ++paintChoice_;
  paintPreviewReading_ = false;
  paintPreviewRead_ = fw::PictureAhead();
  paintOpening_ = false;
  paintOpenRead_ = fw::PictureAhead();
  paintPreviewPic = nullptr;
  // The preview's drawing layer keeps what was drawn on it: it is cleared for every choice.
  preview.GetGraphics().ClearRect(0, 0, preview.Width(), preview.Height());
  preview.SetBackdrop(nullptr);
  Member<fw::RectControl>(*this, "paintOpenBut").SetVisible(false);
  Member<fw::RectControl>(*this, "paintDeleteBut").SetVisible(selected);
  const fw::FolderItemPtr file = SelectedPaintingFile(*this);
  paintRefusal_ = file == nullptr ? "" : RefusalFromHeader(*file);
  Member<fw::RectControl>(*this, "noPaintingChosenText").SetVisible(file == nullptr);
  if (file == nullptr) return;
  if (!paintRefusal_.empty()) {
    preview.GetGraphics().DrawPicture(DrawerRefusalPicture(paintRefusal_, preview.Width(), preview.Height()), 0, 0);
  }
  paintPreviewReading_ = true;
  paintPreviewRead_ = file->StartOpeningAsPictureToShow(
      preview.Width(), preview.Height(), [this, choice, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) PaintingPreviewRead(choice);
      });
  // A file refused before any read (gone, a folder, too many bytes) is over at once, untold.
  PaintingPreviewRead(choice);
}

// The preview's read has ended (or is asked whether it has): the painting, or the "?", shows.
void backgroundWindow::PaintingPreviewRead(int choice) {
  if (choice != paintChoice_ || !paintPreviewReading_ || !paintPreviewRead_.Over()) return;
  paintPreviewReading_ = false;
  paintPreviewPic = paintPreviewRead_.Take();
  auto& preview = Member<fw::Canvas>(*this, "paintLoadPreviewCanvas");
  Member<fw::RectControl>(*this, "noPaintingChosenText").SetVisible(paintPreviewPic == nullptr);
  if (paintPreviewPic == nullptr) return;
  fw::Graphics& g = preview.GetGraphics();
  DrawStretched(g, paintPreviewPic, preview.Width(), preview.Height());
  if (!paintRefusal_.empty()) {
    const int band = DrawerRefusalTextHeight(paintRefusal_, preview.Width());
    g.DrawPicture(DrawerRefusalPicture(paintRefusal_, preview.Width(), preview.Height()), 0, 0, preview.Width(), band,
                  0, 0, preview.Width(), band);
  }
  Member<fw::RectControl>(*this, "paintOpenBut").SetVisible(paintRefusal_.empty());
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

// The picture is read whole on a worker before anything changes. A painting whose header says
// the canvas cannot take it is not read at all: the drawer says why (it did when it was chosen,
// unless the file has changed since).
void backgroundWindow::OpenSelectedPainting() {
  const fw::FolderItemPtr file = SelectedPaintingFile(*this);
  if (file == nullptr || paintOpening_) return;
  if (!RefusalFromHeader(*file).empty()) {
    if (paintRefusal_.empty()) paintLoadList_Change();
    return;
  }
  const int choice = paintChoice_;
  paintOpening_ = true;
  paintOpenRead_ = file->StartOpeningAsPicture([this, choice, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) PaintingOpenRead(choice);
  });
  PaintingOpenRead(choice);
}

// The whole picture's read has ended (or is asked whether it has). A file that does not read
// leaves the painting as it was, and the preview is read again to show what the file is now.
// Whatever was painted before is discarded without asking. Nothing happens when the drawer has
// been left meanwhile.
void backgroundWindow::PaintingOpenRead(int choice) {
  if (choice != paintChoice_ || !paintOpening_ || !paintOpenRead_.Over()) return;
  paintOpening_ = false;
  const fw::PicturePtr painting = paintOpenRead_.Take();
  if (CurrentPage() != ActivityPage::kPaintingsDrawer) return;
  if (painting == nullptr) {
    paintLoadList_Change();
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
