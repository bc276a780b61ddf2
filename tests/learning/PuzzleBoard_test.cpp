// The puzzle's board: a scramble of 1000 draws from the solved arrangement keeps a solvable
// permutation, draws off the grid change nothing, and a click slides only a neighbour of the
// gap, over the rectangle that starts at the further-left or higher of the two cells.
#include "learning/PuzzleBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

namespace {

using pd::PuzzleBoard;
using Slide = PuzzleBoard::Slide;
using Outcome = PuzzleBoard::Outcome;

std::array<int, 16> Cells(const PuzzleBoard& b) {
  std::array<int, 16> out{};
  for (int i = 0; i < 16; ++i) out[i] = b.At(i % 4, i / 4);
  return out;
}

constexpr std::array<int, 16> kSolved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Reachable by slides from the solved board: the permutation's parity equals the parity of
// the gap's distance from the bottom-right corner.
bool Solvable(const PuzzleBoard& b) {
  std::array<int, 16> cells = Cells(b);
  int swaps = 0;
  for (int i = 0; i < 16; ++i) {
    while (cells[i] != i + 1) {
      std::swap(cells[i], cells[cells[i] - 1]);
      ++swaps;
    }
  }
  const int distance = (3 - b.XFree()) + (3 - b.YFree());
  return swaps % 2 == distance % 2;
}

TEST(PuzzleBoard, ScrambleOfAThousandDrawsKeepsASolvablePermutation) {
  for (uint32_t seed : {1u, 2u, 7u, 42u, 2026u, 99999u}) {
    std::mt19937 engine(seed);
    int draws = 0;
    PuzzleBoard board;
    board.Open([&] {
      ++draws;
      return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    });
    EXPECT_EQ(draws, 1000) << seed;
    std::array<int, 16> cells = Cells(board);
    EXPECT_EQ(board.At(board.XFree(), board.YFree()), 16) << seed;
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, kSolved) << seed;
    EXPECT_TRUE(Solvable(board)) << seed;
    EXPECT_FALSE(board.IsSolvedArrangement()) << seed;
    EXPECT_FALSE(board.Solved());
  }
}

// A draw that would take the gap off the grid changes nothing and is not drawn again.
TEST(PuzzleBoard, DrawsOffTheGridChangeNothing) {
  struct Case {
    double r;
    int xfree, yfree;
  } cases[] = {
      {0.0, 3, 3},   // right, from column 3: never moves
      {0.5, 3, 3},   // down, from row 3
      {0.25, 0, 3},  // left three times, then stuck in column 0
      {0.99, 3, 0},  // up three times, then stuck in row 0
  };
  for (const Case& c : cases) {
    PuzzleBoard board;
    board.Open([&] { return c.r; });
    EXPECT_EQ(board.XFree(), c.xfree) << c.r;
    EXPECT_EQ(board.YFree(), c.yfree) << c.r;
    EXPECT_EQ(board.At(c.xfree, c.yfree), 16) << c.r;
  }
  // A scramble that ends solved leaves `solved` false; the next click finds the solved board.
  PuzzleBoard board;
  board.Open([] { return 0.0; });
  EXPECT_FALSE(board.Solved());
  EXPECT_EQ(board.ClickAt(10, 10).outcome, Outcome::kSolved);
  EXPECT_TRUE(board.Solved());
}

TEST(PuzzleBoard, ClickSlidesOnlyANeighbourOfTheGap) {
  // The gap at (1, 1), where tile 6 belongs.
  const std::array<int, 16> start{1, 2, 3, 4, 5, 16, 7, 8, 9, 10, 11, 12, 13, 14, 15, 6};
  struct Case {
    const char* name;
    int x, y;
    std::optional<Slide> slide;
    int xfree, yfree;
    Outcome outcome;
  } cases[] = {
      {"left neighbour", 25, 70, Slide{1, 0, 0, 51, 102, 51}, 0, 1, Outcome::kUnsolved},
      {"left neighbour's last pixel", 50, 101, Slide{1, 0, 0, 51, 102, 51}, 0, 1, Outcome::kUnsolved},
      {"right neighbour", 102, 60, Slide{-1, 0, 51, 51, 102, 51}, 2, 1, Outcome::kUnsolved},
      {"above", 60, 0, Slide{0, 1, 51, 0, 51, 102}, 1, 0, Outcome::kUnsolved},
      {"below", 51, 150, Slide{0, -1, 51, 51, 51, 102}, 1, 2, Outcome::kUnsolved},
      {"the gap", 70, 70, std::nullopt, 1, 1, Outcome::kUnsolved},
      {"diagonal", 0, 0, std::nullopt, 1, 1, Outcome::kUnsolved},
      {"two away", 180, 70, std::nullopt, 1, 1, Outcome::kUnsolved},
      {"last pixel column", 204, 70, std::nullopt, 1, 1, Outcome::kIgnored},
      {"last pixel row", 70, 204, std::nullopt, 1, 1, Outcome::kIgnored},
  };
  for (const Case& c : cases) {
    PuzzleBoard board;
    board.SetCellsForTest(start);
    const PuzzleBoard::Click click = board.ClickAt(c.x, c.y);
    EXPECT_EQ(click.slide, c.slide) << c.name;
    EXPECT_EQ(click.outcome, c.outcome) << c.name;
    EXPECT_EQ(board.XFree(), c.xfree) << c.name;
    EXPECT_EQ(board.YFree(), c.yfree) << c.name;
    EXPECT_EQ(board.At(c.xfree, c.yfree), 16) << c.name;
    if (c.slide) {
      EXPECT_EQ(board.At(1, 1), start[4 * c.yfree + c.xfree]) << c.name;
    } else {
      EXPECT_EQ(Cells(board), start) << c.name;
    }
  }
}

TEST(PuzzleBoard, TheCompletingClickSolvesAndLaterClicksAreIgnored) {
  PuzzleBoard board;
  board.SetCellsForTest({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15});
  EXPECT_EQ(board.ClickAt(170, 170).outcome, Outcome::kSolved);  // tile 15 slides left
  EXPECT_EQ(Cells(board), kSolved);
  const PuzzleBoard::Click later = board.ClickAt(170, 120);  // tile 12, above the gap
  EXPECT_EQ(later.outcome, Outcome::kIgnored);
  EXPECT_FALSE(later.slide);
  EXPECT_EQ(Cells(board), kSolved);
}

}  // namespace
