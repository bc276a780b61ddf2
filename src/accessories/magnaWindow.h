// The magnifier panel (activity page 13): while Timer1 runs (started by the main window's
// magnifier button, stopped by every page change), every 10 ms tick copies the 100 x 100
// square of the screen around the mouse position that the previous tick read into a new
// picture and shows it stretched over the whole panel. The square is read from the installed
// pf::ScreenSource in one request; what lies off the screen is black. The one-tick lag is the
// magnifier's own: the mouse is read after the square.
//
// A tick that would show what the panel already shows does nothing: when the pointer is where
// the shown square was read around and nothing was drawn in that square since it was read
// (pf::ScreenChanges), the timer rests, its Mode kept, until the pointer moves
// (pf::PointerMotion) or something is drawn in the square. A still desk costs nothing. A square
// read again that is the picture the canvas already has is not painted: with the pointer over
// the panel the square shows the panel, and painting it would be a drawing in the square.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ContainerControl.h"
#include "framework/Picture.h"

namespace pd {

class magnaWindow : public fw::ContainerControl {
 public:
  static constexpr int kSquare = 100;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  ~magnaWindow() override;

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

 private:
  // The canvas shows the square around the pointer as it is: a tick would change nothing.
  bool ShowsTheSquareAsItIs() const;
  // Lets Timer1 sleep until the pointer moves or something is drawn in the square.
  void RestUntilSomethingChanges();
  void WakeFromRest();

  // Where the square the canvas shows was read around; valid while squareShown_.
  bool squareShown_ = false;
  int32_t shownX_ = 0;
  int32_t shownY_ = 0;
  bool wakeUpsDue_ = false;
  // Lives as long as the panel: a wake-up that comes later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pd
