// One sliding-tile puzzle (activity page 9 holds two): a 4 x 4 board on playCanvas, scrambled
// once when the panel opens. A click on a neighbour of the gap slides that tile into the gap,
// one pixel at a time over 51 steps, and then the main window's shared label
// puzzleDoneMsgStaticText shows when the puzzle is solved or hides when it is not. A solved
// puzzle takes no more clicks. The board itself is PuzzleBoard; this panel draws and animates it.
#pragma once

#include <functional>

#include "framework/ContainerControl.h"
#include "framework/Graphics.h"
#include "learning/PuzzleBoard.h"

namespace pd {

class puzzleWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
  bool Solved() const { return board_.Solved(); }
  void SetSolved(bool v) { board_.SetSolved(v); }

  const PuzzleBoard& Board() const { return board_; }
  PuzzleBoard& BoardForTest() { return board_; }

  // Handlers of playCanvas.
  void playCanvas_Paint(fw::Graphics& g);
  bool playCanvas_MouseDown(int x, int y);

  void Event_Open() override;
  void Event_Close() override {}
  void Event_Deactivate() override {}

  // Tests watch the scroll steps of a slide (each with the step's rectangle and direction).
  static void SetScrollObserverForTest(std::function<void(const PuzzleBoard::Slide&)> observer);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void Animate(const PuzzleBoard::Slide& slide);
  void ShowDoneLabel(bool shown);

  PuzzleBoard board_;
  // While a slide runs: its rectangle and the steps done; the tile is drawn that far on its way.
  const PuzzleBoard::Slide* sliding_ = nullptr;
  int step_ = 0;
};

}  // namespace pd
