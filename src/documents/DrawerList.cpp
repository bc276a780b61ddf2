/*
 * Fills drawer lists from a DocumentFolder and paints their rows.
 */
#include "documents/DrawerList.h"

#include "documents/DocumentFolder.h"
#include "framework/Graphics.h"
#include "framework/Listbox.h"

namespace pd {

void DrawerList::Fill(fw::Listbox& list, const DocumentFolder* folder) {
  // The rows are removed even when the folder is null, so a missing folder leaves an empty list.
  list.DeleteAllRows();
  if (folder == nullptr) return;
  for (const fw::String& name : folder->List()) list.AddRow(name);
}

bool DrawerList::PaintRowBackground(fw::Graphics& g, bool evenRow, bool selected) {
  if (evenRow) {
    g.ForeColor = kEvenRow;
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  if (selected) {
    g.ForeColor = kSelectedRow;
    // The selected colour is painted over any even-row fill.
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = fw::Color(255, 255, 255);
  } else {
    g.ForeColor = fw::Color(0, 0, 0);
  }
  return false;
}

}  // namespace pd
