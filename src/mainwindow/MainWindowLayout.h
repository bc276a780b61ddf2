// The main window's layout table, one function per region of the window. Construction
// gathers every row and creates the objects in ascending Pos order.
#pragma once

#include <vector>

#include "app/ActivityPage.h"
#include "layout/LayoutRow.h"

namespace pd {

std::vector<LayoutRow> FrameRows();           // page panel, hot areas, clock, launchers, drawer, pad, timers
std::vector<LayoutRow> HomePageRows();        // page 0
std::vector<LayoutRow> WritingPageRows();     // page 1
std::vector<LayoutRow> PaintingPageRows();    // page 2
std::vector<LayoutRow> DrawingPageRows();     // page 3
std::vector<LayoutRow> DrawerAndNotesRows();  // pages 4 to 7
std::vector<LayoutRow> EmbeddedPanelRows();   // the panels on pages 8 to 18

}  // namespace pd
