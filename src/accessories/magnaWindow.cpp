#include "accessories/magnaWindow.h"

#include "accessories/flickerFreeCanvas.h"
#include "framework/System.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "platform/ScreenSource.h"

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

void magnaWindow::Timer1_Action() {
  // A tick that cannot make its picture or read the screen stops there: p is nil, the mouse
  // position and the canvas's picture stay as they were, and the next tick tries again.
  p = nullptr;
  fw::PicturePtr square = fw::Picture::New(kSquare, kSquare, 32);
  if (square == nullptr) return;
  // Columns xx - 49 .. xx + 50 and rows yy - 49 .. yy + 50: the mouse point lands on (49, 49).
  if (!pf::ScreenSource::Installed().Grab(xx - (kSquare / 2 - 1), yy - (kSquare / 2 - 1), *square)) return;
  p = square;
  // Only now the mouse: the next tick's square is centred where the pointer is now.
  xx = fw::System::MouseX();
  yy = fw::System::MouseY();
  auto& canvas = Member<flickerFreeCanvas>(*this, "Canvas1");
  canvas.pic = p;
  canvas.Redraw();
}

}  // namespace pd
