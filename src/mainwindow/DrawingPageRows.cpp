#include "mainwindow/MainWindowLayout.h"

namespace pd {

std::vector<LayoutRow> DrawingPageRows() {
  return {};
}

}  // namespace pd
