#include "app/blackBackdropWindow.h"

#include "app/MainWindowLink.h"
#include "app/SystemUILock.h"
#include "framework/DesignerRecord.h"
#include "framework/RecordBuilder.h"
#include "platform/screen/ServerFilledWindow.h"

namespace pd {
namespace {
// The holder itself is never destroyed: the window is released on purpose (Release) before
// the toolkit goes. When the process ends through exit() instead (the toolkit does so when
// the X server is gone), no destructor may run for a window of a dead connection.
std::unique_ptr<blackBackdropWindow>& Instance() {
  static auto* instance = new std::unique_ptr<blackBackdropWindow>();
  return *instance;
}
}  // namespace

const fw::ClassInfo& blackBackdropWindow::Class() {
  static const fw::ClassInfo info("blackBackdropWindow", &fw::Window::Class(), {}, {});
  return info;
}

blackBackdropWindow& blackBackdropWindow::Get() {
  if (!Instance()) {
    Instance() = std::make_unique<blackBackdropWindow>();
    // Black is all it shows: the X server fills it, and no buffer the size of the screen is
    // painted and copied at start-up.
    pf::ServerFilledWindow::Install(*Instance());
    Instance()->Construct();
  }
  return *Instance();
}

blackBackdropWindow* blackBackdropWindow::Existing() {
  return Instance().get();
}

void blackBackdropWindow::Release() {
  Instance().reset();
}

void blackBackdropWindow::Layout() {
  // A black plain box without title bar or border that covers the whole main screen.
  static const fw::Bytes record = fw::RecordBuilder(fw::Window::Class())
                                      .Int("Placement", 2)
                                      .Int("Width", 300)
                                      .Int("Height", 300)
                                      .Int("MinWidth", 64)
                                      .Int("MinHeight", 64)
                                      .Int("MaxWidth", 32000)
                                      .Int("MaxHeight", 32000)
                                      .Int("Frame", 4)
                                      .Bool("Composite", false)
                                      .Bool("HasBackColor", true)
                                      .Col("BackColor", fw::Color(0, 0, 0))
                                      .Str("Title", "Pippadoon")
                                      .Bool("Visible", true)
                                      .Bool("FullScreen", true)
                                      .Bool("MenuBarVisible", false)
                                      .Bool("CloseButton", false)
                                      .Bool("Resizeable", false)
                                      .Bool("LiveResize", false)
                                      .Bool("MaximizeButton", false)
                                      .Bool("MinimizeButton", false)
                                      .Str("BalloonHelp", "")
                                      .Int("MacProcId", 0)
                                      .Bytes();
  fw::DesignerRecord::Apply(*this, record);
}

void blackBackdropWindow::Event_Open() {
  MainWindowLink::Get().Show();
  SystemUILock::Set(SystemUILock::kMode, SystemUILock::kOptionsMenuBarAtTop);
}

bool blackBackdropWindow::Event_MouseDown(int, int) {
  return false;
}

}  // namespace pd
