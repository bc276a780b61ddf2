/*
 * Builds and runs the save-before-open window. Layout applies the window's designer record and
 * centres it; CreateControls builds the question, the picture and two buttons from Rows and binds
 * their Action handlers. Yes shows the writing page, opens a new save dialog for writings and
 * closes. No closes first, then runs the stored open step. Both ask the main window to refresh.
 */
#include "documents/saveOverWindow.h"

#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "documents/savePartWindow.h"
#include "framework/Canvas.h"
#include "framework/DesignerRecord.h"
#include "framework/OwnedWindows.h"
#include "framework/PagePanel.h"
#include "framework/RecordBuilder.h"
#include "framework/SingleInstance.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;


// Puts the shared font items in front of a row's own items, so each text row is bold Comic Sans MS
// at the given size.
std::vector<LayoutItem> Comic(int size, std::vector<LayoutItem> items) {
  items.insert(items.begin(), {Str("TextFont", "Comic Sans MS"), Int("TextSize", size), Bool("Bold", true)});
  return items;
}

// The four controls sit at fixed pixel places in the 559 by 173 window. No is the Cancel button
// and Yes the Default, so Escape and Return press them.
std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "saveText",
       .className = "StaticText",
       .left = 10,
       .top = 9,
       .width = 539,
       .height = 51,
       .items = Comic(15, {Str("Text", saveOverWindow::kQuestion), Rgb("TextColor", 0xFFFFFF),
                           Int("TextAlign", 0), Bool("MultiLine", true)})},
      {.pos = 2,
       .name = "saveDiskPicCanvas1",
       .className = "Canvas",
       .left = 10,
       .top = 61,
       .width = 177,
       .height = 107,
       .picture = "saveAsDialogDiskIconUp"},
      {.pos = 3,
       .name = "dontSaveBut",
       .className = "PushButton",
       .left = 223,
       .top = 127,
       .width = 143,
       .height = 26,
       .items = Comic(16, {Str("Caption", "No"), Bool("Cancel", true)}),
       .events = {"Action"}},
      {.pos = 4,
       .name = "saveButton",
       .className = "PushButton",
       .left = 378,
       .top = 127,
       .width = 151,
       .height = 26,
       .items = Comic(16, {Str("Caption", "Yes"), Bool("Default", true)}),
       .events = {"Action"}},
  };
}

}  // namespace

const fw::ClassInfo& saveOverWindow::Class() {
  static const fw::ClassInfo info("saveOverWindow", &fw::Window::Class(), {}, {});
  return info;
}

saveOverWindow& saveOverWindow::Get() {
  return fw::SingleInstance<saveOverWindow>::Get();
}

void saveOverWindow::Layout() {
  fw::DesignerRecord::Apply(*this, fw::RecordBuilder(Class())
                                       .Str("Title", "Save Old One First?")
                                       .Int("Width", 559)
                                       .Int("Height", 173)
                                       .Bool("Resizeable", false)
                                       .Int("Frame", 2)
                                       .Int("Placement", 0)
                                       .Bool("HasBackColor", true)
                                       .Col("BackColor", fw::Color::FromHex(0xFF0000))
                                       .Bool("CloseButton", false)
                                       .Bool("MinimizeButton", false)
                                       .Bool("MaximizeButton", false)
                                       .Bool("FullScreen", false)
                                       .Bool("MenuBarVisible", false)
                                       .Bool("Visible", true)
                                       .Bytes());
  // Centred in front of the main window (the default placement would leave it in the corner).
  MainWindowLink::CentreInFront(*this);
}

void saveOverWindow::CreateControls() {
  // The table is built once and shared by every instance; it ties each button's Action event to
  // its method by name.
  static const HandlerTable<saveOverWindow> handlers = {
      PD_HANDLER(saveOverWindow, saveButton, Action),
      PD_HANDLER(saveOverWindow, dontSaveBut, Action),
  };
  CreateRows(*this, Rows(), handlers);
}

// The writing chosen in the drawer is not opened here: the save dialog is made for the writing
// kind, and this window closes after it.
void saveOverWindow::saveButton_Action() {
  MainWindowLink::ShowDrawersClosed();
  MainWindowLink::ShowPage(ActivityPage::kWriting);
  fw::NewWindow<savePartWindow>(DocumentKind::kWriting);
  MainWindowLink::Get().Refresh();
  Close();
}

void saveOverWindow::dontSaveBut_Action() {
  // Closed first thing whatever the open step meets, so the window never stays without a way out.
  std::function<void()> openChosen = openChosen_;
  Close();
  if (openChosen) openChosen();
  MainWindowLink::Get().Refresh();
}

}  // namespace pd
