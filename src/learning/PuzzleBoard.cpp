#include "learning/PuzzleBoard.h"

#include <cmath>
#include <cstdlib>

namespace pd {

void PuzzleBoard::Open(const std::function<double()>& rnd) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) cells_[x][y] = kSize * y + x + 1;
  }
  xfree_ = kSize - 1;
  yfree_ = kSize - 1;
  Scramble(rnd);
}

// The gap takes the place of the tile at (column, row), which moves into the old gap.
void PuzzleBoard::MoveGap(int column, int row) {
  cells_[xfree_][yfree_] = cells_[column][row];
  cells_[column][row] = kGap;
  xfree_ = column;
  yfree_ = row;
}

void PuzzleBoard::Scramble(const std::function<double()>& rnd) {
  for (int draw = 0; draw < kDraws; ++draw) {
    const int direction = static_cast<int>(std::floor(rnd() * 4.0 + 1.0));
    const int x = xfree_;
    const int y = yfree_;
    if (direction == 1 && x < kSize - 1) {
      MoveGap(x + 1, y);
    } else if (direction == 2 && x > 0) {
      MoveGap(x - 1, y);
    } else if (direction == 3 && y < kSize - 1) {
      MoveGap(x, y + 1);
    } else if (direction == 4 && y > 0) {
      MoveGap(x, y - 1);
    }
  }
  solved_ = false;
}

bool PuzzleBoard::IsSolvedArrangement() const {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (cells_[x][y] != kSize * y + x + 1) return false;
    }
  }
  return true;
}

PuzzleBoard::Click PuzzleBoard::ClickAt(int x, int y) {
  Click click;
  if (solved_) return click;
  const int cx = static_cast<int>(std::floor(x / static_cast<double>(kCell)));
  const int cy = static_cast<int>(std::floor(y / static_cast<double>(kCell)));
  // The last pixel row and column lie outside every cell: such a click does nothing at all.
  if (cx < 0 || cx >= kSize || cy < 0 || cy >= kSize) return click;
  if (std::abs(xfree_ - cx) == 1 && yfree_ == cy) {
    // The rectangle starts at whichever of the two cells lies further left.
    const bool gapRight = xfree_ == cx + 1;
    click.slide = Slide{gapRight ? 1 : -1, 0, kCell * (gapRight ? cx : cx - 1), kCell * cy, 2 * kCell, kCell};
    MoveGap(cx, cy);
  } else if (std::abs(yfree_ - cy) == 1 && xfree_ == cx) {
    const bool gapBelow = yfree_ == cy + 1;
    click.slide = Slide{0, gapBelow ? 1 : -1, kCell * cx, kCell * (gapBelow ? cy : cy - 1), kCell, 2 * kCell};
    MoveGap(cx, cy);
  }
  solved_ = IsSolvedArrangement();
  click.outcome = solved_ ? Outcome::kSolved : Outcome::kUnsolved;
  return click;
}

void PuzzleBoard::SetCellsForTest(const std::array<int, 16>& byRows) {
  for (int i = 0; i < 16; ++i) {
    cells_[i % kSize][i / kSize] = byRows[i];
    if (byRows[i] == kGap) {
      xfree_ = i % kSize;
      yfree_ = i / kSize;
    }
  }
}

}  // namespace pd
