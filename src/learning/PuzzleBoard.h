// The state of one 4 x 4 sliding-tile puzzle, without pictures or widgets: the value of each
// cell (tiles 1 to 15, the gap 16), where the gap is and whether the puzzle is solved; the
// scramble by random gap moves and the answer to a click.
//
// Cells are (column, row), both 0 to 3; cell (c, r) covers pixels 51c to 51c + 50 across and
// 51r to 51r + 50 down, so the last pixel column and row (204) belong to no cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace pd {

class PuzzleBoard {
 public:
  static constexpr int kSize = 4;
  static constexpr int kCell = 51;
  static constexpr int kGap = 16;
  static constexpr int kDraws = 1000;

  // The pixels of a slide: the rectangle that moves, one pixel a step toward the gap, kCell steps.
  struct Slide {
    int dx = 0, dy = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Slide&) const = default;
  };
  enum class Outcome { kIgnored, kSolved, kUnsolved };
  struct Click {
    std::optional<Slide> slide;  // set when a tile moved
    Outcome outcome = Outcome::kIgnored;
  };

  // A new board holds 0 in every cell, the gap at (0, 0), unsolved.
  PuzzleBoard() = default;

  // The solved arrangement with the gap at (3, 3), then Scramble.
  void Open(const std::function<double()>& rnd);
  // kDraws draws of a direction from `rnd` ([0, 1)); each moves the gap one cell that way when
  // it stays on the grid and changes nothing otherwise. Clears `solved`.
  void Scramble(const std::function<double()>& rnd);

  // A click at pixel (x, y): nothing once solved; else a neighbour of the gap slides into it,
  // and then the board is tested for the solved arrangement (also when nothing moved). A click
  // outside the four cells (the last pixel row or column, or beyond) is ignored like a click on
  // a solved board.
  Click ClickAt(int x, int y);

  int At(int column, int row) const { return cells_[column][row]; }
  int XFree() const { return xfree_; }
  int YFree() const { return yfree_; }
  bool Solved() const { return solved_; }
  void SetSolved(bool v) { solved_ = v; }
  bool IsSolvedArrangement() const;
  // For tests: set every cell (values by rows, top row first) and the gap.
  void SetCellsForTest(const std::array<int, 16>& byRows);

 private:
  void MoveGap(int column, int row);
  std::array<std::array<int32_t, kSize>, kSize> cells_{};
  int xfree_ = 0;
  int yfree_ = 0;
  bool solved_ = false;
};

}  // namespace pd
