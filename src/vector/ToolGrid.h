// The drawing page's tool grid: two columns of 52 x 52 cells, tool t in column t mod 2 and row
// t / 2. Cells are drawn at a pitch of 52 across and 51 down (neighbouring rows share a pixel
// row), but a press is counted in steps of 52 both ways, as the page has always counted it: a
// press on the grid's last column (x 104) counts as a third column, and y 204 to 207 (drawn as
// the fifth row) still chooses from the fourth.
#pragma once

namespace pd {

class ToolGrid {
 public:
  static constexpr int kCell = 52;
  static constexpr int kRowPitch = 51;
  static constexpr int kTools = 11;  // 0 arrow ... 10 curve

  // The tool a press at (x, y) of the grid chooses; kTools or more means none.
  static int ToolAt(int x, int y) { return 2 * FloorDiv(y, kCell) + FloorDiv(x, kCell); }
  // The top-left corner of the cell that shows tool t pressed.
  static int CellLeft(int tool) { return (tool % 2) * kCell; }
  static int CellTop(int tool) { return (tool / 2) * kRowPitch; }

 private:
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

}  // namespace pd
