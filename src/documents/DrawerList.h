// What the three document drawers share: filling a drawer's list from its kind's folder and
// the colours of its rows. The list shows the folder's regular files (no folders, symbolic
// links or hidden files), in the order of DocumentFolder::List (letter case ignored, numbers
// by value); a refill removes every row first, which clears a selection (and so raises the
// list's Change).
#pragma once

#include "framework/Types.h"

namespace fw {
class Graphics;
class Listbox;
}  // namespace fw

namespace pd {

class DocumentFolder;

class DrawerList {
 public:
  static constexpr fw::Color kEvenRow{237, 243, 254};
  static constexpr fw::Color kSelectedRow{61, 128, 223};

  // Empties `list` and adds one row per document of `folder`. A missing folder gives no rows.
  static void Fill(fw::Listbox& list, const DocumentFolder* folder);
  // The row background: light blue-grey on even rows, blue on the selected row; leaves the
  // text colour (white on the selected row, black otherwise) in g.ForeColor. Answers false,
  // so the list still draws the row's text in that colour.
  static bool PaintRowBackground(fw::Graphics& g, bool evenRow, bool selected);
};

}  // namespace pd
