#include "mainwindow/MainWindowLayout.h"

namespace pd {

std::vector<LayoutRow> DrawerAndNotesRows() {
  return {};
}

}  // namespace pd
