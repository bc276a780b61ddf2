/*
 * An analogue clock face on a canvas that shows and edits the Time in myTime_. Event_Open sizes
 * the hands from the canvas width, and Define derives their pen widths. Time2Angle turns the time
 * into each hand's angle in radians, anticlockwise from 3 o'clock as cos and sin take it.
 * Pos2Angle turns a mouse point into the same kind of angle, and Pos2Arrow matches the two to pick
 * a hand. A press on a hand starts a drag: each drag and the release go through ArrowDragged,
 * which sets the time and raises TimeChanged, final only on release.
 */
#include "accessories/Clock.h"

#include <cmath>

#include "framework/Text.h"

namespace pd {
namespace {

int Int(double v) {
  return fw::ToInteger(v);
}

// The framework's Round: halves away from zero.
double Round(double v) {
  return std::round(v);
}

}  // namespace

Clock::Clock() : myTime_(std::make_unique<Time>(true)) {}

Clock::~Clock() = default;

const fw::ClassInfo& Clock::Class() {
  static const fw::ClassInfo info("Clock", &fw::Canvas::Class(),
                                  {
                                      fw::Unwritten("MyTime"),
                                      fw::Unwritten("prevY"),
                                      fw::Unwritten("MyActiveArrow"),
                                      fw::Unwritten("CentreX"),
                                      fw::Unwritten("CentreY"),
                                      fw::Unwritten("MRadius"),
                                      fw::Unwritten("HRadius"),
                                      fw::Unwritten("DisplayingSeconds", fw::PropertyType::Boolean),
                                      fw::Prop("Editable", &Clock::SetEditable),
                                      fw::Unwritten("GridingPositions", fw::PropertyType::Boolean),
                                      fw::Unwritten("TextX"),
                                      fw::Unwritten("TextY"),
                                      fw::Unwritten("prevX"),
                                      fw::Unwritten("TextW"),
                                      fw::Unwritten("textH"),
                                      fw::Unwritten("DisplayingAMPM", fw::PropertyType::Boolean),
                                      fw::Unwritten("Hwidth"),
                                      fw::Unwritten("Mwidth"),
                                  },
                                  {fw::Ev<void(bool)>("TimeChanged")});
  return info;
}

void Clock::Event_Open() {
  Define(Int(Width() / 2.0), Int(Height() / 2.0), Int(Width() / 4.0 - 2), Int(2.0 * Width() / 5.0 - 4));
  RaiseEvent<void>("Open");
}

void Clock::Define(int centreX, int centreY, int hourLength, int minuteLength) {
  centreX_ = centreX;
  centreY_ = centreY;
  hRadius_ = hourLength;
  mRadius_ = minuteLength;
  // Pen widths scale with hand length: a 200-pixel-wide canvas gives a 76-pixel minute hand of
  // width Round(76 / 15) = 5 and a 48-pixel hour hand of width Round(48 / 7) = 7; the least width
  // is 1.
  mWidth_ = Int(Round(minuteLength / 15.0));
  hWidth_ = Int(Round(hourLength / 7.0));
  if (mWidth_ == 0) mWidth_ = 1;
  if (hWidth_ == 0) hWidth_ = 1;
  Redraw();
}

void Clock::SetTime(const Time* t) {
  if (t != nullptr) {
    // The clock keeps its own Time built from t's total seconds, so later edits to either one
    // leave the other alone.
    auto copy = std::make_unique<Time>(false);
    copy->SetTotalSeconds(t->TotalSeconds());
    myTime_ = std::move(copy);
  } else {
    myTime_ = std::make_unique<Time>(true);
  }
  Redraw();
  RaiseTimeChanged(true);
}

void Clock::SetDisplaySeconds(bool v) {
  if (v == displayingSeconds_) return;
  displayingSeconds_ = v;
  Redraw();
}

void Clock::SetGridPositions(bool v) {
  if (v == gridingPositions_) return;
  gridingPositions_ = v;
  Redraw();
}

void Clock::SetDisplayAMPM(bool v) {
  if (v == displayingAMPM_) return;
  displayingAMPM_ = v;
  Redraw();
}

void Clock::RaiseTimeChanged(bool final) {
  RaiseEvent<void, bool>("TimeChanged", final);
}

double Clock::Mod2(double a, double b) {
  // This is a floored remainder, so negative angles wrap upwards: Mod2(−π/2, 2π) is 3π/2. b of 0
  // gives 0 instead of dividing.
  if (b == 0) return 0;
  const double q = a / b;
  return (q - std::floor(q)) * b;
}

double Clock::Time2Angle(int hand) const {
  const double s = myTime_->Seconds();
  const double m = myTime_->Minutes();
  const double h = myTime_->Hours();
  const double t = myTime_->TotalSeconds();
  switch (hand) {
    case kHourHand:
      // With gridding the hour hand snaps to whole hours (hour 3 gives angle 0). Otherwise it
      // turns 4π, two rounds, per 86400 seconds, and a TotalSeconds of 0 points it straight up.
      if (gridingPositions_) return Mod2((3 - h) / 24 * kFourPi + kFourPi, kTwoPi);
      return Mod2(kFourAndAHalfPi - t / 86400 * kFourPi, kTwoPi);
    case kMinuteHand:
      // The minute hand snaps to whole minutes when gridding or when seconds are hidden; otherwise
      // it creeps with the seconds.
      if (gridingPositions_ || !displayingSeconds_) return Mod2((15 - m) / 30 * kPi + kFourPi, kTwoPi);
      return Mod2(((15 - m) - s / 60) / 30 * kPi + kFourPi, kTwoPi);
    case kSecondHand:
      return Mod2((15 - s) / 30 * kPi + kFourPi, kTwoPi);
    default:
      return 0;
  }
}

double Clock::Pos2Angle(int x, int y) const {
  const double dx = x - centreX_ - 2;
  const double dy = centreY_ - y + 1;
  // atan cannot take dx 0, so a point straight above or below gets π/2 or 3π/2 directly.
  if (dx == 0) return dy >= 1 ? kHalfPi : kThreeHalvesPi;
  const double a = std::atan(dy / dx);
  // atan only covers −π/2 to π/2; points left of centre add π (5π modulo 2π), and 4π only lifts
  // negative angles into range.
  return dx < 0 ? Mod2(a + kFivePi, kTwoPi) : Mod2(a + kFourPi, kTwoPi);
}

int Clock::Pos2Arrow(int x, int y) const {
  const double cx = centreX_ - x, cy = centreY_ - y;
  const int r = Int(std::sqrt(cx * cx + cy * cy) + 1);
  // Angles count as matching when their doubles round equal, that is when they share a half-radian
  // band. The second hand is tested first, so it wins where hands overlap, and it uses mRadius_
  // because it is drawn at minute length.
  const double p = Round(2 * Pos2Angle(x, y));
  if (p == Round(2 * Time2Angle(kSecondHand)) && r <= mRadius_) return kSecondHand;
  if (p == Round(2 * Time2Angle(kMinuteHand)) && r <= mRadius_) return kMinuteHand;
  if (p == Round(2 * Time2Angle(kHourHand)) && r <= hRadius_) return kHourHand;
  return kNone;
}

bool Clock::Event_MouseDown(int x, int y) {
  if (!editable_) return false;
  activeArrow_ = Pos2Arrow(x, y);
  // A hidden second hand is matched by Pos2Arrow but not dragged.
  if (activeArrow_ == kHourHand || activeArrow_ == kMinuteHand ||
      (activeArrow_ == kSecondHand && displayingSeconds_)) {
    prevX_ = x;
    prevY_ = y;
    return true;
  }
  // The AM/PM hit box comes from the last paint. The press toggles the half of the day and returns
  // false, so no drag follows.
  if (displayingAMPM_ && textX_ < x && x < textX_ + textW_ && textY_ - textH_ < y && y < textY_) {
    myTime_->SetHours(myTime_->Hours() + 12);
    Redraw();
    RaiseTimeChanged(true);
  }
  return false;
}

void Clock::Event_MouseDrag(int x, int y) {
  // Skipping repeated positions avoids redundant redraws and TimeChanged events.
  if (x == prevX_ && y == prevY_) return;
  prevX_ = x;
  prevY_ = y;
  ArrowDragged(x, y, false);
}

void Clock::Event_MouseUp(int x, int y) {
  ArrowDragged(x, y, true);
  activeArrow_ = kNone;
}

void Clock::ArrowDragged(int x, int y, bool final) {
  Time& t = *myTime_;
  const int s0 = t.Seconds();
  const int m0 = t.Minutes();
  // h0 is the hour on the 12-hour dial, 0 to 11.
  const int h0 = t.Hours() % 12;
  int n = h0;
  const double a = Pos2Angle(x, y);
  switch (activeArrow_) {
    case kSecondHand:
      // Turns the angle back into dial units: pointing right gives 15, straight up gives 0.
      t.SetSeconds(Int(Round(15 - 30 * a / kPi)));
      break;
    case kMinuteHand:
      t.SetMinutes(Int(Round(15 - 30 * a / kPi)));
      break;
    case kHourHand:
      // Truncation turns the angle into hour sectors: angle 0 gives 27 % 12 = 3, and π/2 gives 0.
      n = Int(27 - 6 * a / kPi) % 12;
      break;
    default:
      break;
  }
  // If nothing changed, there is no redraw and no event.
  if (t.Seconds() == s0 && t.Minutes() == m0 && n == h0) return;
  // The hour hand: across 12 the half of the day changes, elsewhere it stays.
  if ((n == 11 && h0 == 0) || (n == 0 && h0 == 11)) {
    // Dragging from 11 to 0 while in the morning gives 12, noon; from 0 back to 11 in the
    // afternoon gives 11.
    t.SetHours(t.Hours() < 12 ? 12 + n : n);
  } else if (n != h0) {
    t.SetHours(Base12(t.Hours()) + n);
  }
  // The second hand across 12 carries into the minutes.
  const int s1 = t.Seconds();
  // The 10 and 50 thresholds tell a crossing of 12 from ordinary movement: 55 → 3 adds a minute,
  // and 3 → 55 takes one away.
  if (s1 > 50 && s0 < 10) {
    t.SetMinutes(t.Minutes() - 1);
  } else if (s0 > 50 && s1 < 10) {
    t.SetMinutes(t.Minutes() + 1);
  }
  // The minute hand across 12 (also through that carry) moves the hour.
  const int m1 = t.Minutes();
  // The same holds for minutes with 20 and 40: 50 → 5 adds an hour.
  if (m1 > 40 && m0 < 20) {
    t.SetHours(t.Hours() - 1);
  } else if (m0 > 40 && m1 < 20) {
    t.SetHours(t.Hours() + 1);
  }
  Redraw();
  RaiseTimeChanged(final);
}

void Clock::Event_Paint(fw::Graphics& g) {
  DrawTime(g);
}

void Clock::DrawTime(fw::Graphics& g) {
  if (displayingAMPM_) {
    g.ForeColor = fw::RGB(170, 170, 170);
    // The text size is a tenth of the width plus 3.
    g.TextSize = Int(Width() / 10.0 + 3);
    const fw::String text = myTime_->Hours() < 12 ? "AM" : "PM";
    textW_ = Int(g.StringWidth(text));
    textX_ = Int(centreX_ - textW_ / 2.0 + 1);
    textH_ = g.StringHeight(text, 100);
    textY_ = Int(centreY_ + textH_ + textH_ / 3.0);
    g.DrawString(text, textX_, textY_);
    // Widens the stored hit box by one pixel on each side for Event_MouseDown's test.
    textX_ -= 1;
    textW_ += 2;
  }
  g.ForeColor = fw::RGB(66, 98, 159);
  g.PenWidth = hWidth_;
  g.PenHeight = hWidth_;
  double a = Time2Angle(kHourHand);
  // Screen y grows downwards, so the end point subtracts dy to keep the angles anticlockwise.
  int dx = Int(std::cos(a) * hRadius_);
  int dy = Int(std::sin(a) * hRadius_);
  g.DrawLine(centreX_ - 2, centreY_ - 1, centreX_ + dx - 2, centreY_ - dy - 1);

  g.PenWidth = mWidth_;
  g.PenHeight = mWidth_;
  a = Time2Angle(kMinuteHand);
  dx = Int(std::cos(a) * mRadius_);
  dy = Int(std::sin(a) * mRadius_);
  g.DrawLine(centreX_ - 1, centreY_, centreX_ + dx - 1, centreY_ - dy);

  if (displayingSeconds_) {
    g.ForeColor = fw::RGB(232, 174, 39);
    a = Time2Angle(kSecondHand);
    dx = Int(std::cos(a) * mRadius_);
    dy = Int(std::sin(a) * mRadius_);
    g.DrawLine(centreX_ - 1, centreY_, centreX_ + dx - 1, centreY_ - dy);
  }

  g.PenWidth = 1;
  g.PenHeight = 1;
  g.ForeColor = fw::RGB(79, 129, 203);
  // The hub is two discs: the outer one is 1.5 × the hour pen width and the inner one equals it.
  const int outer = Int(3.0 * hWidth_ / 2);
  g.FillOval(Int(centreX_ - 3.0 * hWidth_ / 4), Int(centreY_ - hWidth_ / 2.0), outer, outer);
  g.ForeColor = fw::RGB(131, 181, 237);
  g.FillOval(Int(centreX_ - hWidth_ / 2.0), Int(centreY_ - hWidth_ / 4.0), hWidth_, hWidth_);
}

}  // namespace pd
