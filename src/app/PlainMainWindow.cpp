/*
 * Keeps one window in a function-local unique_ptr, built and constructed on the first Get and
 * destroyed by Release. Its controls are hidden canvases and a static text under the names the
 * settings switch, plus two timers created with mode 0. Event_Open sets Timer1's mode from the
 * big-cursor setting. On each tick Timer1 redraws the cursor overlay and moves it to the mouse.
 * QuitTimer calls App::QUITMethod when it fires.
 */
#include "app/PlainMainWindow.h"

#include "app/App.h"
#include "app/SystemUILock.h"
#include "framework/Canvas.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "platform/OverlayWindow.h"

namespace pd {
namespace {
std::unique_ptr<PlainMainWindow>& Instance() {
  static std::unique_ptr<PlainMainWindow> instance;
  return instance;
}
}  // namespace

PlainMainWindow& PlainMainWindow::Get() {
  if (!Instance()) {
    Instance() = std::make_unique<PlainMainWindow>();
    // The pointer is stored before Construct runs, so a Get made during construction finds this
    // same instance and doesn't make a second one.
    Instance()->Construct();
  }
  return *Instance();
}

PlainMainWindow* PlainMainWindow::Existing() {
  return Instance().get();
}

void PlainMainWindow::Release() {
  // The next Get after this builds a new window.
  Instance().reset();
}

void PlainMainWindow::Layout() {
  SetWidth(1024);
  SetHeight(768);
  SetPlacement(2);
  SetFrame(3);
  SetCloseButton(false);
  SetMinimizeButton(false);
  SetMaximizeButton(false);
  SetResizeable(false);
  SetTitle("Pippadoon");
  SetHasBackColor(true);
  SetBackColor(fw::Color(255, 255, 255));
  SetVisible(false);  // start-up shows it in front of the backdrop
}

void PlainMainWindow::CreateControls() {
  // The controls the settings switch, present but not shown.
  for (const char* name : {"printButCanvas", "calculatorBut", "writeButCanvas", "dictionaryBut",
                           "drawButCanvas", "puzzleButCanvas", "musicButCanvas", "paintButCanvas",
                           "flashcardsButCanvas", "paintCameraButCanvas"}) {
    auto canvas = std::make_unique<fw::Canvas>();
    canvas->SetVisible(false);
    AddControl(name, std::move(canvas));
  }
  auto welcome = std::make_unique<fw::StaticText>();
  welcome->SetVisible(false);
  AddControl("welcomeText", std::move(welcome));
  auto follower = std::make_unique<fw::Timer>();
  follower->SetPeriod(1);
  follower->SetMode(0);
  // Both timers report to this window's own handlers, which read App's state when they fire.
  fw::BindEvent(*follower, "Action", this, &PlainMainWindow::Timer1_Action);
  AddControl("Timer1", std::move(follower));
  auto quit = std::make_unique<fw::Timer>();
  quit->SetPeriod(100);
  quit->SetMode(0);
  fw::BindEvent(*quit, "Action", this, &PlainMainWindow::QuitTimer_Action);
  AddControl("QuitTimer", std::move(quit));
}

void PlainMainWindow::Event_Open() {
  SystemUILock::Set(SystemUILock::kMode, SystemUILock::kOptionsMenuBarAtTop);
  // The settings record is read through App::Instance, so the App has to exist before this window
  // opens.
  Find<fw::Timer>("Timer1")->SetMode(App::Instance()->PDActivePreferences.KidFriendlyCursor ? 2 : 0);
}

void PlainMainWindow::Timer1_Action() {
  App& app = *App::Instance();
  // The previous frame is cleared first, and the image is rebuilt from the picture and mask on
  // every tick.
  app.cursOverlayCGContext->ClearRect(*app.cursOverlayCGRect);
  app.cursOverlayCGImage = pf::OverlayImage::Create(app.cursOverlayPic, app.CURSOverlayMask);
  app.cursOverlayCGContext->DrawPicture(*app.cursOverlayCGImage, *app.cursOverlayCGRect);
  // The overlay's top-left corner is placed at the mouse position.
  app.cursOverlayWindow->SetLeft(fw::System::MouseX());
  app.cursOverlayWindow->SetTop(fw::System::MouseY());
}

void PlainMainWindow::QuitTimer_Action() {
  App::Instance()->QUITMethod();
}

}  // namespace pd
