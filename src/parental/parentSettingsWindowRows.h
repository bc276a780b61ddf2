// The layout rows of the parents' settings panel (parentSettingsWindowRows.cpp).
#pragma once

#include <vector>

#include "layout/LayoutRow.h"

namespace pd {

std::vector<LayoutRow> parentSettingsWindowRows();

}  // namespace pd
