// The layout table of the flashcard panel: its page panel and the controls of its four pages,
// in creation order, in the panel's own coordinates.
#pragma once

#include <vector>

#include "layout/LayoutRow.h"

namespace pd {

std::vector<LayoutRow> FlashcardMainWinRows();

}  // namespace pd
