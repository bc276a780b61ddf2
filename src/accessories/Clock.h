// An analog clock control: hour, minute and (when chosen) second hands, a two-coloured hub and
// (when chosen) an "AM"/"PM" label, drawn over the face picture its owner gives it as backdrop.
// It shows a Time it owns. While Editable, the hands can be dragged (a minute hand passing 12
// moves the hour, a second hand passing 12 the minute, the hour hand passing 12 swaps morning
// and afternoon) and the label clicked; every change is reported through TimeChanged(final),
// final being false only for the steps of a drag.
//
// Angles are radians around the centre, 0 at 3 o'clock, growing anticlockwise, 12 o'clock at
// pi/2; the multiples of pi are the fixed constants below, so the hands fall on the same pixels
// whatever the platform's pi.
#pragma once

#include <memory>

#include "accessories/Time.h"
#include "framework/Canvas.h"

namespace pd {

class Clock : public fw::Canvas {
 public:
  static constexpr double kPi = 3.1415926536;
  static constexpr double kHalfPi = 1.5707963268;
  static constexpr double kThreeHalvesPi = 4.7123889804;
  static constexpr double kTwoPi = 6.28318530718;
  static constexpr double kFourPi = 12.56637061436;
  static constexpr double kFourAndAHalfPi = 14.13716694116;
  static constexpr double kFivePi = 15.70796326796;

  enum Hand { kNone = 0, kHourHand = 1, kMinuteHand = 2, kSecondHand = 3 };

  Clock();
  ~Clock() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // A copy of `t` is shown (nil: the current time); redraws and raises TimeChanged(true).
  void SetTime(const Time* t);
  // The shown time itself: changing it shows at the next paint and raises nothing.
  Time& GetTime() { return *myTime_; }
  int ActiveArrow() const { return activeArrow_; }
  // Centre, hour hand length and minute hand length; pen widths follow from the lengths.
  void Define(int centreX, int centreY, int hourLength, int minuteLength);
  bool DisplaySeconds() const { return displayingSeconds_; }
  void SetDisplaySeconds(bool v);
  bool GridPositions() const { return gridingPositions_; }
  void SetGridPositions(bool v);
  bool DisplayAMPM() const { return displayingAMPM_; }
  void SetDisplayAMPM(bool v);
  bool Editable() const { return editable_; }
  void SetEditable(bool v) { editable_ = v; }

  // Geometry, public for the owner and for tests.
  int CentreX() const { return centreX_; }
  int CentreY() const { return centreY_; }
  int HRadius() const { return hRadius_; }
  int MRadius() const { return mRadius_; }
  int Hwidth() const { return hWidth_; }
  int Mwidth() const { return mWidth_; }
  double Time2Angle(int hand) const;
  double Pos2Angle(int x, int y) const;
  int Pos2Arrow(int x, int y) const;
  static double Mod2(double a, double b);
  // Draws label, hands and hub into `g`.
  void DrawTime(fw::Graphics& g);

  void Event_Open() override;
  void Event_Paint(fw::Graphics& g) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  // The clock keeps these to itself: its owner cannot bind them.
  void Event_MouseMove(int, int) override {}
  void Event_MouseEnter() override {}
  void Event_MouseExit() override {}
  void Event_GotFocus() override {}
  void Event_LostFocus() override {}
  bool Event_KeyDown(const fw::String&) override { return false; }

 protected:
  bool HandlesMouse() const override { return true; }

 private:
  static int Base12(int h) { return h < 12 ? 0 : 12; }
  void ArrowDragged(int x, int y, bool final);
  void Redraw() { Refresh(true); }
  void RaiseTimeChanged(bool final);

  std::unique_ptr<Time> myTime_;
  int prevY_ = 0;
  int activeArrow_ = kNone;
  int centreX_ = 0, centreY_ = 0;
  int mRadius_ = 0, hRadius_ = 0;
  bool displayingSeconds_ = false;
  bool editable_ = false;
  bool gridingPositions_ = false;
  int textX_ = 0, textY_ = 0;
  int prevX_ = 0;
  int textW_ = 0, textH_ = 0;
  bool displayingAMPM_ = false;
  int hWidth_ = 1, mWidth_ = 1;
};

}  // namespace pd
