// The installed font families, in a stable order (sorted, case-insensitively) for the whole
// run: Font(i) for i from 0 to FontCount() - 1 names each family once.
#pragma once

#include "framework/Types.h"

namespace fw {

int FontCount();
// The family at `index`; empty outside 0 to FontCount() - 1.
String Font(int index);

}  // namespace fw
