#include "learning/puzzleWindow.h"

#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Rnd.h"
#include "framework/StaticText.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

std::function<void(const PuzzleBoard::Slide&)>& ScrollObserver() {
  static std::function<void(const PuzzleBoard::Slide&)> observer;
  return observer;
}

std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "playCanvas",
       .className = "Canvas",
       .left = 18,
       .top = 17,
       .width = 205,
       .height = 205,
       .items = {Bool("AcceptFocus", false), Bool("AcceptTabs", false), Bool("EraseBackground", true)},
       .events = {"MouseDown", "Paint"}},
  };
}

const HandlerTable<puzzleWindow>& Handlers() {
  static const HandlerTable<puzzleWindow> table = {
      PD_HANDLER(puzzleWindow, playCanvas, MouseDown),
      PD_HANDLER(puzzleWindow, playCanvas, Paint),
  };
  return table;
}

// The picture of a cell's value: tiles 1 to 15, the gap 16.
fw::PicturePtr PictureOf(int value) {
  using Accessor = fw::PicturePtr (*)();
  static const Accessor tiles[] = {brick1,  brick2,  brick3,  brick4,  brick5,  brick6,  brick7, brick8,
                                   brick9,  brick10, brick11, brick12, brick13, brick14, brick15, empty};
  if (value < 1 || value > PuzzleBoard::kGap) return nullptr;
  return tiles[value - 1]();
}

}  // namespace

const fw::ClassInfo& puzzleWindow::Class() {
  // Its own properties follow the panel's (keys from 40 on), in declaration order.
  static const fw::ClassInfo info("puzzleWindow", &fw::ContainerControl::Class(),
                                  {
                                      fw::Unwritten("xfree"),
                                      fw::Unwritten("yfree"),
                                      fw::Unwritten("playfield"),
                                      fw::Prop("solved", &puzzleWindow::SetSolved),
                                  },
                                  {});
  return info;
}

void puzzleWindow::SetScrollObserverForTest(std::function<void(const PuzzleBoard::Slide&)> observer) {
  ScrollObserver() = std::move(observer);
}

void puzzleWindow::Layout() {
  SetWidth(240);
  SetHeight(239);
  SetAcceptFocus(false);
  SetEraseBackground(true);
}

void puzzleWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

void puzzleWindow::Event_Open() {
  board_.Open([] { return fw::Rnd(); });
  Member<fw::Canvas>(*this, "playCanvas").Refresh(true);
}

void puzzleWindow::playCanvas_Paint(fw::Graphics& g) {
  constexpr int kCell = PuzzleBoard::kCell;
  for (int r = 0; r < PuzzleBoard::kSize; ++r) {
    for (int c = 0; c < PuzzleBoard::kSize; ++c) {
      g.DrawPicture(PictureOf(board_.At(c, r)), kCell * c + 1, kCell * r + 1);
    }
  }
  if (sliding_ == nullptr) return;
  // The board already holds the tile in its new cell. While it slides, that cell shows the gap
  // and the tile is drawn `step_` pixels from the cell it left (the board's gap now).
  const PuzzleBoard::Slide& s = *sliding_;
  const int toX = kCell * board_.XFree() + 1 + s.dx * kCell;
  const int toY = kCell * board_.YFree() + 1 + s.dy * kCell;
  g.DrawPicture(PictureOf(PuzzleBoard::kGap), toX, toY);
  g.DrawPicture(PictureOf(board_.At(board_.XFree() + s.dx, board_.YFree() + s.dy)),
                kCell * board_.XFree() + 1 + s.dx * step_, kCell * board_.YFree() + 1 + s.dy * step_);
}

bool puzzleWindow::playCanvas_MouseDown(int x, int y) {
  const PuzzleBoard::Click click = board_.ClickAt(x, y);
  if (click.slide) Animate(*click.slide);
  if (click.outcome != PuzzleBoard::Outcome::kIgnored) ShowDoneLabel(click.outcome == PuzzleBoard::Outcome::kSolved);
  return false;
}

// The slide runs to its end inside the click: each of the 51 one-pixel steps is shown at once
// (the event loop paints, user input waits), so no other click can start meanwhile.
void puzzleWindow::Animate(const PuzzleBoard::Slide& slide) {
  auto& canvas = Member<fw::Canvas>(*this, "playCanvas");
  sliding_ = &slide;
  for (step_ = 1; step_ <= PuzzleBoard::kCell; ++step_) {
    if (ScrollObserver()) ScrollObserver()(slide);
    canvas.RefreshRect(slide.left, slide.top, slide.width, slide.height);
    fw::Application::DoEvents();
  }
  sliding_ = nullptr;
  step_ = 0;
  canvas.RefreshRect(slide.left, slide.top, slide.width, slide.height);
}

void puzzleWindow::ShowDoneLabel(bool shown) {
  MainWindowLink::ShowPuzzleDone(shown);
}

}  // namespace pd
