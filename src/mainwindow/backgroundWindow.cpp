#include "mainwindow/backgroundWindow.h"

#include <map>

#include "app/App.h"
#include "app/SystemUILock.h"
#include "assets/Pictures.h"
#include "framework/RecordBuilder.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "layout/LayoutBuilder.h"
#include "layout/MemberLookup.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "platform/screen/OverlayWindow.h"
#include "platform/screen/PointerMotion.h"

namespace pd {
namespace {

// The holder itself is never destroyed: the window is released on purpose (Release) before
// the toolkit goes. When the process ends through exit() instead (the toolkit does so when
// the X server is gone), no destructor may run for a window of a dead connection.
std::unique_ptr<backgroundWindow>& Instance() {
  static auto* instance = new std::unique_ptr<backgroundWindow>();
  return *instance;
}

std::function<void(const fw::Object&)>& RecordObserver() {
  static std::function<void(const fw::Object&)> observer;
  return observer;
}

// The window's own record: a 1024 x 768 window without frame or window buttons, not
// resizable, centred by the framework, asking for the menu bar to be hidden.
fw::Bytes WindowRecord(const fw::ClassInfo& cls) {
  return fw::RecordBuilder(cls)
      .Int("Placement", 2)
      .Int("Width", 1024)
      .Int("Height", 768)
      .Int("MinWidth", 64)
      .Int("MinHeight", 64)
      .Int("MaxWidth", 32000)
      .Int("MaxHeight", 32000)
      .Int("Frame", 3)
      .Bool("Composite", true)
      .Bool("HasBackColor", false)
      .Col("BackColor", fw::Color::FromHex(0x000000))
      .Str("Title", "Pippadoon")
      .Bool("Visible", true)
      .Bool("FullScreen", false)
      .Bool("MenuBarVisible", false)
      .Bool("CloseButton", false)
      .Bool("Resizeable", false)
      .Bool("LiveResize", false)
      .Bool("MaximizeButton", false)
      .Bool("MinimizeButton", false)
      .Str("BalloonHelp", "")
      .Int("MacProcId", 1104)
      .Bytes();
}

}  // namespace

backgroundWindow& backgroundWindow::Get() {
  if (Instance() != nullptr) return *Instance();
  RegisterProgramClasses();
  Instance().reset(new backgroundWindow());
  try {
    Instance()->Construct();
  } catch (...) {
    Instance().reset();
    throw;
  }
  return *Instance();
}

backgroundWindow* backgroundWindow::Existing() {
  return Instance().get();
}

void backgroundWindow::Release() {
  Instance().reset();
}

void backgroundWindow::SetRecordObserverForTest(std::function<void(const fw::Object&)> observer) {
  RecordObserver() = std::move(observer);
}

backgroundWindow::backgroundWindow() = default;
backgroundWindow::~backgroundWindow() = default;

const fw::ClassInfo& backgroundWindow::Class() {
  static const fw::ClassInfo info("backgroundWindow", &fw::Window::Class(), {}, {});
  return info;
}

const std::vector<LayoutRow>& backgroundWindow::Rows() {
  static const std::vector<LayoutRow> rows = [] {
    std::vector<LayoutRow> all;
    for (auto region : {FrameRows, HomePageRows, WritingPageRows, PaintingPageRows, DrawingPageRows,
                        DrawerAndNotesRows, EmbeddedPanelRows}) {
      for (auto& row : region()) all.push_back(std::move(row));
    }
    return LayoutBuilder::InCreationOrder(std::move(all));
  }();
  return rows;
}

void backgroundWindow::Layout() {
  StartReadingPaintings();
  SetBackdrop(dmmainbck3());
  if (RecordObserver()) RecordObserver()(*this);
  fw::DesignerRecord::Apply(*this, WindowRecord(Class()));
}

// The frame's objects are made now; each page's objects the first time the page shows or one
// of them is reached by name, so a start-up builds only the frame and the home page.
void backgroundWindow::CreateControls() {
  const std::vector<LayoutRow>& rows = Rows();
  std::vector<fw::String> names;
  for (const LayoutRow& row : rows) names.push_back(row.name);
  SetDesignedOrder(names);
  std::vector<const LayoutRow*> frame;
  std::map<int, std::vector<const LayoutRow*>> pages;
  for (const LayoutRow& row : rows) {
    const int page = LayoutBuilder::PageOf(row, rows, "mainPanel");
    (page > 0 ? pages[page] : frame).push_back(&row);
  }
  CreateRows(frame);
  for (auto& [page, onPage] : pages) {
    std::vector<fw::String> pageNames;
    for (const LayoutRow* row : onPage) pageNames.push_back(row->name);
    std::function<void()> opened;
    if (page - 1 == PageNumber(ActivityPage::kDrawing)) opened = [this] { DrawingPageMade(); };
    AddWaitingObjects("mainPanel", page - 1, std::move(pageNames),
                      [this, onPage = onPage] { CreateRows(onPage); }, std::move(opened));
  }
}

void backgroundWindow::DrawingPageMade() {
  if (!startDrawingWhenMade_) return;
  startDrawingWhenMade_ = false;
  StartDrawingPage();
}

void backgroundWindow::CreateRows(const std::vector<const LayoutRow*>& rows) {
  LayoutBuilder builder(
      *this,
      [this](fw::Object& object, const fw::String& control, const fw::String& event) {
        BindHandler(object, control, event);
      },
      RecordObserver());
  for (const LayoutRow* row : rows) builder.Create(*row);
}

void backgroundWindow::AddMenuHandlers() {}

// Gives the drawing page its starting line and colours, then locks the user interface (Dock
// and menu bar hidden, the menu bar at the top edge, switching, force quit and log-out
// refused), then runs the big cursor's follower if the big cursor is chosen. A system without the lock function ends the handler before the follower step: the
// follower then keeps its created state (off) until the big cursor is shown.
void backgroundWindow::Event_Open() {
  // The drawing page starts with the window when it is already made, else when it is made.
  if (Registered("drawCanvas") != nullptr) {
    StartDrawingPage();
  } else {
    startDrawingWhenMade_ = true;
  }
  setSecurityFeatures();
  SystemUILock::Set(SystemUILock::kMode, SystemUILock::kOptionsMenuBarAtTop);
  App* app = App::Instance();
  if (app == nullptr) throw fw::NilObjectException("no application");
  Member<fw::Timer>(*this, "Timer1")
      .SetMode(app->PDActivePreferences.KidFriendlyCursor ? fw::Timer::kModeMultiple : fw::Timer::kModeOff);
}

// Keeps the big cursor's overlay under the mouse (1 ms period). The overlay draws only
// pixels that changed and moves only to a new place, so a tick with the mouse where it was
// and the same overlay does nothing at all. Once the pointer has rested for a few ticks the
// timer rests too, until the pointer moves again: an idle desk does not wake every millisecond.
void backgroundWindow::Timer1_Action() {
  App* app = App::Instance();
  if (app == nullptr || app->cursOverlayWindow == nullptr || app->cursOverlayCGContext == nullptr ||
      app->cursOverlayCGRect == nullptr) {
    return;  // started before the overlay exists: nothing to move yet
  }
  const int x = fw::System::MouseX();
  const int y = fw::System::MouseY();
  if (app->cursOverlayWindow == followedOverlay_.lock() && x == followedX_ && y == followedY_) {
    if (++stillTicks_ >= kStillTicksBeforeRest) {
      stillTicks_ = 0;
      Member<fw::Timer>(*this, "Timer1").Rest();
      pf::PointerMotion::WakeOnNextMotion(this, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        if (auto* follower = Find<fw::Timer>("Timer1")) follower->Wake();
      });
    }
    return;
  }
  stillTicks_ = 0;
  app->cursOverlayCGContext->ClearRect(*app->cursOverlayCGRect);
  app->cursOverlayCGImage = pf::OverlayImage::Create(app->cursOverlayPic, app->CURSOverlayMask);
  app->cursOverlayCGContext->DrawPicture(*app->cursOverlayCGImage, *app->cursOverlayCGRect);
  app->MoveCursorOverlayToMouse();
  followedOverlay_ = app->cursOverlayWindow;
  followedX_ = x;
  followedY_ = y;
}

// Started by the quit panel and the parents' settings once the password was right: the
// program quits from the timer, after the button's handler has returned.
void backgroundWindow::QuitTimer_Action() {
  App* app = App::Instance();
  if (app == nullptr) throw fw::NilObjectException("no application");
  app->QUITMethod();
}

void backgroundWindow::Event_Close() {}
void backgroundWindow::Event_Activate() {}
void backgroundWindow::Event_Deactivate() {}
void backgroundWindow::Event_Moved() {}
void backgroundWindow::Event_MouseMove(int, int) {}
void backgroundWindow::Event_MouseEnter() {}
void backgroundWindow::Event_MouseExit() {}
void backgroundWindow::Event_MouseDrag(int, int) {}
bool backgroundWindow::Event_MouseDown(int, int) {
  return false;
}

// Nothing to set up here: the lock is the Open event's.
void backgroundWindow::setSecurityFeatures() {}

}  // namespace pd
