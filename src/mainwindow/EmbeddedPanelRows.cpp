#include "mainwindow/MainWindowLayout.h"

namespace pd {

std::vector<LayoutRow> EmbeddedPanelRows() {
  return {};
}

}  // namespace pd
