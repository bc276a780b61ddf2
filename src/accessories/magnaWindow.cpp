#include "accessories/magnaWindow.h"

#include "accessories/flickerFreeCanvas.h"
#include "framework/SamePixels.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "platform/screen/PointerMotion.h"
#include "platform/screen/ScreenChanges.h"
#include "platform/screen/ScreenSource.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "Timer1",
       .className = "Timer",
       .items = {Int("Mode", 0), Int("Period", 10)},
       .events = {"Action"}},
      {.pos = 2,
       .name = "Canvas1",
       .className = "flickerFreeCanvas",
       .left = 0,
       .top = 0,
       .width = 362,
       .height = 362,
       .items = {Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", true), Bool("LockBottom", true),
                 Bool("EraseBackground", true), Bool("AcceptFocus", false), Bool("AcceptTabs", false),
                 Bool("UseFocusRing", false)},
       .events = {"MouseDown"}},
  };
}

const HandlerTable<magnaWindow>& Handlers() {
  static const HandlerTable<magnaWindow> table = {
      PD_HANDLER(magnaWindow, Timer1, Action),
      PD_HANDLER(magnaWindow, Canvas1, MouseDown),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& magnaWindow::Class() {
  static const fw::ClassInfo info("magnaWindow", &fw::ContainerControl::Class(),
                                  {fw::Unwritten("p"), fw::Unwritten("xx"), fw::Unwritten("yy")}, {});
  return info;
}

void magnaWindow::Layout() {
  SetWidth(362);
  SetHeight(362);
  SetVisible(false);
  SetEraseBackground(true);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
}

void magnaWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

void magnaWindow::PlacementChanged() {
  fw::ContainerControl::PlacementChanged();
  if (auto* canvas = Find<flickerFreeCanvas>("Canvas1")) {
    canvas->SetWidth(Width());
    canvas->SetHeight(Height());
  }
}

magnaWindow::~magnaWindow() {
  if (wakeUpsDue_) {
    pf::PointerMotion::Cancel(this);
    pf::ScreenChanges::Installed().WakeOnChange(nullptr);
  }
}

void magnaWindow::Timer1_Action() {
  if (ShowsTheSquareAsItIs()) {
    RestUntilSomethingChanges();
    return;
  }
  // A tick that cannot make its picture or read the screen stops there: p is nil, the mouse
  // position and the canvas's picture stay as they were, and the next tick tries again.
  p = nullptr;
  fw::PicturePtr square = fw::Picture::New(kSquare, kSquare, 32);
  if (square == nullptr) return;
  // Columns xx - 49 .. xx + 50 and rows yy - 49 .. yy + 50: the mouse point lands on (49, 49).
  const int left = xx - (kSquare / 2 - 1), top = yy - (kSquare / 2 - 1);
  // Watched from before the read on: whatever is drawn there after the read is seen.
  pf::ScreenChanges::Installed().Watch(left, top, kSquare, kSquare);
  squareShown_ = false;
  if (!pf::ScreenSource::Installed().Grab(left, top, *square)) return;
  p = square;
  squareShown_ = true;
  shownX_ = xx;
  shownY_ = yy;
  // Only now the mouse: the next tick's square is centred where the pointer is now.
  xx = fw::System::MouseX();
  yy = fw::System::MouseY();
  auto& canvas = Member<flickerFreeCanvas>(*this, "Canvas1");
  // A square like the one the canvas has is not painted again. Over the panel itself the square
  // holds the panel: every paint would be a drawing in the square, read and painted again at
  // the next tick for ever. Unpainted, the picture of the picture settles after a few ticks
  // and the timer rests as anywhere else.
  const bool asShown = canvas.pic != nullptr && fw::SamePixels(*canvas.pic, *p);
  canvas.pic = p;
  if (!asShown) canvas.Redraw();
}

bool magnaWindow::ShowsTheSquareAsItIs() const {
  // The pointer is read last: on X11 the framework answers from the pointer events it saw,
  // without asking the server.
  return squareShown_ && shownX_ == xx && shownY_ == yy && !pf::ScreenChanges::Installed().Changed() &&
         fw::System::MouseX() == xx && fw::System::MouseY() == yy;
}

void magnaWindow::RestUntilSomethingChanges() {
  Member<fw::Timer>(*this, "Timer1").Rest();
  auto wake = [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) WakeFromRest();
  };
  wakeUpsDue_ = true;
  pf::PointerMotion::WakeOnNextMotion(this, wake);
  pf::ScreenChanges::Installed().WakeOnChange(wake);
}

// The first of the two wake-ups drops the other. A timer stopped meanwhile (the page was left)
// stays stopped, and the screen is no longer watched.
void magnaWindow::WakeFromRest() {
  wakeUpsDue_ = false;
  pf::PointerMotion::Cancel(this);
  pf::ScreenChanges& changes = pf::ScreenChanges::Installed();
  changes.WakeOnChange(nullptr);
  auto* timer = Find<fw::Timer>("Timer1");
  if (timer != nullptr && timer->Resting()) {
    timer->Wake();
  } else if (timer == nullptr || !timer->IsRunning()) {
    changes.Stop();
  }
}

}  // namespace pd
