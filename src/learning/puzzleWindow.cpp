#include "learning/puzzleWindow.h"

namespace pd {

const fw::ClassInfo& puzzleWindow::Class() {
  // Its own properties follow the panel's (keys from 40 on), in declaration order.
  static const fw::ClassInfo info("puzzleWindow", &fw::ContainerControl::Class(),
                                  {
                                      fw::Unwritten("xfree"),
                                      fw::Unwritten("yfree"),
                                      fw::Unwritten("playfield"),
                                      fw::Prop("solved", &puzzleWindow::SetSolved),
                                  },
                                  {});
  return info;
}

void puzzleWindow::Layout() {
  SetWidth(240);
  SetHeight(239);
}

}  // namespace pd
