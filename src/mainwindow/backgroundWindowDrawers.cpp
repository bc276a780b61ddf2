// The document drawers (pages 4 to 6) and the save button. Filling the three lists, their row
// colours and Erase are shared (documents/DrawerList, DocumentFolder); the writings drawer's
// preview and opening are here. A writing is looked up by the selected row's name at each
// use; a file that is no readable writing shows the "?" with the reason in the preview and is
// never loaded. A writing longer than the field shows is cut (WritingFile): the preview ends
// with a line that says so, and opening it says so in a message box.
#include <optional>

#include "app/DocumentKind.h"
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "documents/DocumentFolder.h"
#include "documents/DrawerList.h"
#include "documents/WritingFile.h"
#include "documents/saveOverWindow.h"
#include "documents/savePartWindow.h"
#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/MessageBox.h"
#include "framework/OwnedWindows.h"
#include "framework/PagePanel.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"

namespace pd {
namespace {

void Fill(const backgroundWindow& w, const char* list, DocumentKind kind) {
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(kind);
  DrawerList::Fill(Member<fw::Listbox>(w, list), folder ? &*folder : nullptr);
}

bool PaintRow(const backgroundWindow& w, const char* list, fw::Graphics& g, int row) {
  return DrawerList::PaintRowBackground(g, row % 2 == 0, Member<fw::Listbox>(w, list).Selected(row));
}

// Erase: the selected document itself, then the list again from the disk, so a refused
// delete leaves its row.
void EraseSelected(const backgroundWindow& w, const char* list, DocumentKind kind) {
  const fw::String name = Member<fw::Listbox>(w, list).Text();
  if (name.empty()) return;
  if (std::optional<DocumentFolder> folder = DocumentFolder::OfKind(kind)) folder->Erase(name);
  Fill(w, list, kind);
}

fw::String ChosenWriting(const backgroundWindow& w) {
  return Member<fw::Listbox>(w, "writeFilesListBox").Text();
}

// Loads the chosen writing into the writing page; false, with the page as it was, when it is
// no readable writing.
bool LoadChosenWriting(backgroundWindow& w) {
  const fw::String name = ChosenWriting(w);
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(DocumentKind::kWriting);
  if (name.empty() || !folder) return false;
  const WritingFile::Loaded loaded = WritingFile::LoadInto(Member<fw::EditField>(w, "TextField"), *folder, name);
  if (!loaded.styledText) return false;
  // The load itself raised TextChange: the flag is cleared only afterwards.
  w.texthaschanged = false;
  w.ShowPage(ActivityPage::kWriting);
  Member<fw::Canvas>(w, "drawerCanvas").SetBackdrop(allclosed());
  if (loaded.shortened) fw::MsgBox(WritingFile::kShortened);
  return true;
}

// Nothing to preview: the "?", and under it why when a listed file is no readable writing.
void ShowNoWriting(const backgroundWindow& w, bool listed, const fw::String& reason = "") {
  Member<fw::EditField>(w, "writeFilesPreviewText").SetText(reason);
  Member<fw::StaticText>(w, "noWritingChosenText").SetVisible(true);
  Member<fw::Canvas>(w, "writeOpenBut").SetVisible(false);
  // A listed file that is no writing can still be erased.
  Member<fw::Canvas>(w, "writeDeleteBut").SetVisible(listed);
}

void OpenChosenWriting(backgroundWindow& w) {
  const fw::String name = ChosenWriting(w);
  if (name.empty()) return;  // a double-click below the rows
  if (w.texthaschanged) {
    Member<fw::Canvas>(w, "drawerCanvas").SetBackdrop(allclosed());
    saveOverWindow::Get().SetOpenChosen([&w] { LoadChosenWriting(w); });
  } else if (!LoadChosenWriting(w)) {
    w.writeFilesListBox_Change();  // the preview says why
    return;
  }
  savePrintNotificationModule::ShowSaveAndPrint();
}

}  // namespace

void backgroundWindow::loadWritingFiles() {
  Fill(*this, "writeFilesListBox", DocumentKind::kWriting);
}

void backgroundWindow::loadPaintingFiles() {
  Fill(*this, "paintLoadList", DocumentKind::kPainting);
}

void backgroundWindow::loadDrawingFiles() {
  Fill(*this, "drawLoadList", DocumentKind::kDrawing);
}

bool backgroundWindow::writeFilesListBox_CellBackgroundPaint(fw::Graphics& g, int row, int) {
  return PaintRow(*this, "writeFilesListBox", g, row);
}
bool backgroundWindow::drawLoadList_CellBackgroundPaint(fw::Graphics& g, int row, int) {
  return PaintRow(*this, "drawLoadList", g, row);
}
bool backgroundWindow::paintLoadList_CellBackgroundPaint(fw::Graphics& g, int row, int) {
  return PaintRow(*this, "paintLoadList", g, row);
}

// The list draws the text itself, in the colour the background handler left.
bool backgroundWindow::writeFilesListBox_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}
bool backgroundWindow::drawLoadList_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}
bool backgroundWindow::paintLoadList_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}

bool backgroundWindow::writeDeleteBut_MouseDown(int, int) {
  EraseSelected(*this, "writeFilesListBox", DocumentKind::kWriting);
  return false;
}
bool backgroundWindow::drawDeleteBut_MouseDown(int, int) {
  EraseSelected(*this, "drawLoadList", DocumentKind::kDrawing);
  return false;
}
bool backgroundWindow::paintDeleteBut_MouseDown(int, int) {
  EraseSelected(*this, "paintLoadList", DocumentKind::kPainting);
  return false;
}

// ---- The writings drawer.

void backgroundWindow::writeFilesListBox_Change() {
  const fw::String name = ChosenWriting(*this);
  if (name.empty()) {
    ShowNoWriting(*this, false);
    return;
  }
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(DocumentKind::kWriting);
  auto& preview = Member<fw::EditField>(*this, "writeFilesPreviewText");
  if (!folder) {
    ShowNoWriting(*this, true);
    return;
  }
  const WritingFile::Loaded loaded = WritingFile::LoadInto(preview, *folder, name);
  if (!loaded.styledText) {
    ShowNoWriting(*this, true, loaded.refusal);
    return;
  }
  Member<fw::StaticText>(*this, "noWritingChosenText").SetVisible(false);
  preview.SetTextSize(10);
  if (loaded.shortened) {
    // The preview is never saved: the line that says so goes at its end.
    preview.SetSelStart(static_cast<int>(fw::Len(preview.Text())));
    preview.SetSelText("\r\r" + fw::String(WritingFile::kShortened));
    preview.SetSelStart(0);
  }
  preview.SetScrollPosition(0);
  Member<fw::Canvas>(*this, "writeOpenBut").SetVisible(true);
  Member<fw::Canvas>(*this, "writeDeleteBut").SetVisible(true);
}

void backgroundWindow::writeFilesListBox_DoubleClick() {
  OpenChosenWriting(*this);
}

bool backgroundWindow::writeOpenBut_MouseDown(int, int) {
  OpenChosenWriting(*this);
  return false;
}

void backgroundWindow::writeFilesListBox_MouseEnter() {
  SetHint("Choose A File");
}
void backgroundWindow::writeFilesListBox_MouseExit() {
  SetHint("");
}
void backgroundWindow::writeOpenBut_MouseEnter() {
  SetHint("Open");
}
void backgroundWindow::writeOpenBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::writeDeleteBut_MouseEnter() {
  SetHint("Erase");
}
void backgroundWindow::writeDeleteBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::writeFilesPreviewText_MouseEnter() {
  SetHint(KindRow(DocumentKind::kWriting).previewHint);
}
void backgroundWindow::writeFilesPreviewText_MouseExit() {
  SetHint("");
}

// ---- Save: the dialog for the document of the page in front.

bool backgroundWindow::saveButCanvas_MouseDown(int, int) {
  const ActivityPage page = CurrentPage();
  if (page == ActivityPage::kHome) return false;
  if (const DocumentKindRow* kind = DocumentOnPage(page)) {
    fw::NewWindow<savePartWindow>(kind->kind);
  } else {
    SetMouseCursor(cancelcur());  // nothing to save here; the button's exit brings the arrow back
  }
  return false;
}

}  // namespace pd
