// The magnifier panel (activity page 13): while Timer1 runs (started by the main window's
// magnifier button, stopped by every page change), every 10 ms tick copies the 100 x 100
// square of the screen around the mouse position that the previous tick read into a new
// picture and shows it stretched over the whole panel. The square is read from the installed
// pf::ScreenSource in one request; what lies off the screen is black. The one-tick lag is the
// magnifier's own: the mouse is read after the square.
#pragma once

#include <cstdint>

#include "framework/ContainerControl.h"
#include "framework/Picture.h"

namespace pd {

class magnaWindow : public fw::ContainerControl {
 public:
  static constexpr int kSquare = 100;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  fw::PicturePtr p;  // the latest tick's square; nil before the first tick
  int32_t xx = 0;    // the mouse, in screen coordinates, as the latest tick read it
  int32_t yy = 0;

  void Timer1_Action();
  bool Canvas1_MouseDown(int, int) { return false; }

  void Event_Open() override {}
  void Event_Close() override {}
  void Event_Deactivate() override {}
  bool Event_MouseDown(int, int) override { return false; }

 protected:
  void Layout() override;
  void CreateControls() override;
  // Canvas1 is locked to all four edges: it follows the panel's size (the main window shows
  // the panel larger than its design).
  void PlacementChanged() override;
};

}  // namespace pd
