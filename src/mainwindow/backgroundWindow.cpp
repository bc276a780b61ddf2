#include "mainwindow/backgroundWindow.h"

#include "assets/Pictures.h"
#include "framework/RecordBuilder.h"
#include "mainwindow/LayoutBuilder.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/RegisterProgramClasses.h"

namespace pd {
namespace {

std::unique_ptr<backgroundWindow>& Instance() {
  static std::unique_ptr<backgroundWindow> instance;
  return instance;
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
  SetBackdrop(dmmainbck3());
  if (RecordObserver()) RecordObserver()(*this);
  fw::DesignerRecord::Apply(*this, WindowRecord(Class()));
}

void backgroundWindow::CreateControls() {
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

void backgroundWindow::CreateControls0() {
  CreateRange(1, 50);
}

void backgroundWindow::CreateControls1() {
  CreateRange(51, 100);
}

void backgroundWindow::CreateControls2() {
  CreateRange(101, 136);
}

void backgroundWindow::CreateRange(int firstPos, int lastPos) {
  LayoutBuilder builder(
      *this,
      [this](fw::Object& object, const fw::String& control, const fw::String& event) {
        BindHandler(object, control, event);
      },
      RecordObserver());
  for (const LayoutRow& row : Rows()) {
    if (row.pos >= firstPos && row.pos <= lastPos) builder.Create(row);
  }
}

void backgroundWindow::AddMenuHandlers() {}

void backgroundWindow::Event_Close() {}
void backgroundWindow::Event_Activate() {}
void backgroundWindow::Event_Open() {}
void backgroundWindow::Event_Deactivate() {}
void backgroundWindow::Event_Moved() {}
void backgroundWindow::Event_MouseMove(int, int) {}
void backgroundWindow::Event_MouseEnter() {}
void backgroundWindow::Event_MouseExit() {}
void backgroundWindow::Event_MouseDrag(int, int) {}
bool backgroundWindow::Event_MouseDown(int, int) {
  return false;
}

void backgroundWindow::setSecurityFeatures() {}
void backgroundWindow::RefreshColors() {}
void backgroundWindow::loadWritingFiles() {}
void backgroundWindow::loadPaintingFiles() {}
void backgroundWindow::loadDrawingFiles() {}
void backgroundWindow::galleryPhotos() {}
void backgroundWindow::noteNumberUpdate() {}
void backgroundWindow::StopUnneededTimers() {}

}  // namespace pd
