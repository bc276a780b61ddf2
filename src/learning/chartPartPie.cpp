// The pie: one slice per value, its angle the value's share of the sum, over a shadow disc,
// each caption inside its slice. Angle 0 points straight down from the centre and angles grow
// counter-clockwise on the screen (x follows the sine, y the cosine).
#include <cmath>

#include "framework/Text.h"
#include "learning/chartPart.h"

namespace pd {
namespace {

constexpr double kPi = 3.1415926;  // the value the pie has always been drawn with

struct Circle {
  int cx;
  int cy;
  int d;
  // The point of the circle at angle a.
  void PointAt(double a, std::vector<int>& points) const {
    points.push_back(fw::ToInteger(cx + (std::sin(a) * d) / 2.0));
    points.push_back(fw::ToInteger(cy + (std::cos(a) * d) / 2.0));
  }
};

}  // namespace

void chartPart::pieChart(fw::Graphics& g) {
  const int n = Count();
  int64_t total = 0;  // wide, so that no sum of 32-bit values overflows
  for (int i = 1; i <= n; ++i) total += values[i];
  // Values that add up to 0 have no shares: every angle would divide by zero.
  if (n > 0 && total == 0) return;

  const int w = g.Width();
  const int h = g.Height();
  const Circle circle{fw::ToInteger(w / 2.0), fw::ToInteger(h / 2.0), w - 20 < h - 20 ? w - 20 : h - 20};
  const int cx = circle.cx;
  const int cy = circle.cy;
  const int d = circle.d;
  const double turn = 2.0 * kPi;
  const double s = d / 50.0;  // outline points per value unit
  const double t = static_cast<double>(total);

  g.ForeColor = shadowColor;
  g.FillOval(fw::ToInteger(cx - d / 2.0 + shadowSize), fw::ToInteger(cy - d / 2.0 + shadowSize), d, d);
  if (!useColoredValues) {
    g.ForeColor = chartColor;
    g.FillOval(fw::ToInteger(cx - d / 2.0), fw::ToInteger(cy - d / 2.0), d, d);
  }
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  g.ForeColor = titleColor;

  int64_t c = 0;  // the values before this one
  for (int i = 1; i <= n; ++i) {
    const double v = values[i];
    if (useColoredValues) {
      std::vector<int> points{0, cx, cy};
      for (int64_t j = static_cast<int64_t>(c * s); j <= (c + v) * s; ++j) {
        circle.PointAt(((j / s) * turn) / t, points);
      }
      circle.PointAt(i == n ? 0.0 : ((c + v) * turn) / t, points);
      g.ForeColor = fw::Color(valueR[i], valueG[i], valueB[i]);
      g.FillPolygon(points);
    } else {
      std::vector<int> end;
      circle.PointAt(((v + c) * turn) / t, end);
      g.DrawLine(cx, cy, end[0], end[1]);
    }
    const double middle = (((v / 2.0) + c) * turn) / t;
    const int th = g.TextHeight();
    drawCenteredString(captions[i], fw::ToInteger(cx + (std::sin(middle) * d) / 3.0),
                       fw::ToInteger((cy + (std::cos(middle) * d) / 3.0) + th / 2.0), g);
    c += values[i];
  }
}

}  // namespace pd
