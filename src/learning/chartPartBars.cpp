// Bars and lines against the vertical value scale: the level of a value u is
// H - (u - min) * yscale, min at the bottom edge and max just below the title.
#include "framework/Text.h"
#include "learning/chartPart.h"

namespace pd {

void chartPart::barChart(fw::Graphics& g) {
  if (!verticalScale(g)) return;
  drawRules(g);
  const int n = Count();
  const int h = g.Height();
  const double w = g.Width() / static_cast<double>(2 * n + 1);  // one slot; bar i fills slot 2i - 1
  for (int i = 1; i <= n; ++i) {
    const double top = h - (values[i] - min) * yscale;
    const int height = fw::ToInteger(values[i] * yscale);
    g.ForeColor = shadowColor;
    g.FillRect(fw::ToInteger((2 * i - 1) * w + shadowSize), fw::ToInteger(top + shadowSize), fw::ToInteger(w),
               height);
    g.ForeColor = OwnColour(i);
    g.FillRect(fw::ToInteger((2 * i - 1) * w), fw::ToInteger(top), fw::ToInteger(w), height);
    drawCenteredString(captions[i], fw::ToInteger((2 * i - 0.5) * w), fw::ToInteger(top - 2.0), g);
  }
}

void chartPart::lineChart(fw::Graphics& g) {
  if (!verticalScale(g)) return;
  drawRules(g);
  const int n = Count();
  const int h = g.Height();
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  const double p = g.Width() / static_cast<double>(n + 1);
  auto level = [&](int i) { return h - (values[i] - min) * yscale; };

  // The line: each segment over its shadow. The first point starts no segment.
  int px = 0;
  int py = 0;
  for (int i = 1; i <= n; ++i) {
    const double x = i * p;
    const double yv = level(i);
    if (px != 0 || py != 0) {
      g.ForeColor = shadowColor;
      g.DrawLine(px + shadowSize, py + shadowSize, fw::ToInteger(x + shadowSize), fw::ToInteger(yv + shadowSize));
      g.ForeColor = chartColor;
      g.DrawLine(px, py, fw::ToInteger(x), fw::ToInteger(yv));
    }
    px = fw::ToInteger(x);
    py = fw::ToInteger(yv);
  }

  // The dots, squares of side 4 * chartLineWidth on the points.
  const int k = 2 * chartLineWidth;
  for (int i = 1; i <= n; ++i) {
    const int x = fw::ToInteger(i * p);
    const int y = fw::ToInteger(level(i));
    g.ForeColor = shadowColor;
    g.FillRect(x - k + shadowSize, y - k + shadowSize, 2 * k, 2 * k);
    g.ForeColor = OwnColour(i);
    g.FillRect(x - k, y - k, 2 * k, 2 * k);
  }

  // The captions, on the side away from the segment that leads into the point.
  int previous = 0;
  for (int i = 1; i <= n; ++i) {
    const double yv = level(i);
    const int th = g.TextHeight();
    const bool above = yv < previous || h < yv + th;
    drawCenteredString(captions[i], fw::ToInteger(i * p), fw::ToInteger(above ? yv - th : yv + th), g);
    previous = fw::ToInteger(yv);
  }
}

}  // namespace pd
