/*
 * Keeps the chart's value lists and look, works out the vertical scale and rules, and sends all
 * drawing through one path. Values, captions and the three colour lists grow together, one entry
 * per value after the placeholder at index 0. drawToGraphics draws the title and then dispatches
 * on chartType. The bar and line drawers call verticalScale before drawRules, so the rules use the
 * fresh yscale, min, max and interval. Painting, printChart and copyChart each hand their own
 * surface to drawToGraphics.
 */
#include "learning/chartPart.h"

#include <cmath>

#include "framework/Clipboard.h"
#include "framework/Picture.h"
#include "framework/PrintJob.h"
#include "framework/Rnd.h"
#include "framework/Text.h"

namespace pd {

// The info is built on the first call and the same object is returned on every later one.
const fw::ClassInfo& chartPart::Class() {
  // Its own properties follow the canvas's, in declaration order. Layout records never write
  // them: the Open event resets the look, and owners set it afterwards in code.
  static const fw::ClassInfo info("chartPart", &fw::Canvas::Class(),
                                  {
                                      fw::Unwritten("values"),
                                      fw::Unwritten("chartType"),
                                      fw::Unwritten("captions"),
                                      fw::Unwritten("bgcolor", fw::PropertyType::Color),
                                      fw::Unwritten("autoScale", fw::PropertyType::Boolean),
                                      fw::Unwritten("min"),
                                      fw::Unwritten("max"),
                                      fw::Unwritten("title", fw::PropertyType::String),
                                      fw::Unwritten("interval"),
                                      fw::Unwritten("pageSetup"),
                                      fw::Unwritten("shadowColor", fw::PropertyType::Color),
                                      fw::Unwritten("chartColor", fw::PropertyType::Color),
                                      fw::Unwritten("titleColor", fw::PropertyType::Color),
                                      fw::Unwritten("shadowSize"),
                                      fw::Unwritten("rules"),
                                      fw::Unwritten("chartLineWidth"),
                                      fw::Unwritten("yscale"),
                                      fw::Unwritten("valueR"),
                                      fw::Unwritten("valueG"),
                                      fw::Unwritten("valueB"),
                                      fw::Unwritten("useColoredValues", fw::PropertyType::Boolean),
                                  },
                                  {});
  return info;
}

// A press does nothing here; the handler returns false for every point.
bool chartPart::Event_MouseDown(int /*x*/, int /*y*/) {
  return false;
}

// Open empties the lists and restores the default look, so owners add values and set colours only
// after this has run.
void chartPart::Event_Open() {
  resetChart();
}

void chartPart::Event_Paint(fw::Graphics& g) {
  if (Visible()) drawToGraphics(g);
}

void chartPart::redraw() {
  if (Visible()) Refresh(true);
}

// Each channel takes Rnd() scaled by 255. useColoredValues is left as it is, so these colours show
// only once something sets it.
void chartPart::addValue(int32_t value, const fw::String& caption) {
  values.push_back(value);
  captions.push_back(caption);
  // Red, green and blue are drawn in this order.
  valueR.push_back(fw::ToInteger(fw::Rnd() * 255.0));
  valueG.push_back(fw::ToInteger(fw::Rnd() * 255.0));
  valueB.push_back(fw::ToInteger(fw::Rnd() * 255.0));
}

// Setting useColoredValues here also switches earlier values, added by addValue with random
// colours, to their own colours.
void chartPart::addColoredValue(int32_t value, const fw::String& caption, fw::Color colour) {
  values.push_back(value);
  captions.push_back(caption);
  valueR.push_back(colour.r);
  valueG.push_back(colour.g);
  valueB.push_back(colour.b);
  useColoredValues = true;
}

// resize(1) keeps only the index-0 placeholder in every list, so Count() becomes 0.
// useColoredValues keeps its value.
void chartPart::clearValues() {
  captions.resize(1);
  values.resize(1);
  valueR.resize(1);
  valueG.resize(1);
  valueB.resize(1);
}

// Defaults give a bar chart with grey bars, a black title, a 1-pixel shadow, left-edge ticks and
// 2-pixel lines. Under autoScale, verticalScale replaces interval 5 with its own value.
void chartPart::resetChart() {
  clearValues();
  title = "";
  autoScale = true;
  bgcolor = fw::Color(255, 255, 255);
  chartColor = fw::Color(128, 128, 128);
  shadowColor = fw::Color(50, 50, 50);
  titleColor = fw::Color(0, 0, 0);
  shadowSize = 1;
  rules = 1;
  chartLineWidth = 2;
  interval = 5.0;
  chartType = 1;
}

// i indexes the colour lists directly, so it must lie within 1 to Count().
fw::Color chartPart::OwnColour(int i) const {
  if (!useColoredValues) return chartColor;
  return fw::Color(valueR[i], valueG[i], valueB[i]);
}

// The title's first baseline sits at TextHeight + 2, centred on half the width. The pen is set
// back to 1 by 1 and black afterwards because the drawers change it on g.
void chartPart::drawToGraphics(fw::Graphics& g) {
  const int th = g.TextHeight();
  drawCenteredString(title, fw::ToInteger(g.Width() / 2.0), th + 2, g);
  // Any other chartType draws the title only.
  switch (chartType) {
    case 1:
      barChart(g);
      break;
    case 2:
      pieChart(g);
      break;
    case 3:
      lineChart(g);
      break;
    default:
      break;
  }
  g.PenWidth = 1;
  g.PenHeight = 1;
  g.ForeColor = fw::Color(0, 0, 0);
}

// Line k has its baseline at y + (k - 1) * TextHeight. The font is set before measuring, and the
// line starts at x minus half its width: at x = 100, a 40-pixel line starts at 80. ForeColor is
// put back at the end.
void chartPart::drawCenteredString(const fw::String& text, int x, int y, fw::Graphics& g) {
  const fw::Color remembered = g.ForeColor;
  g.ForeColor = titleColor;
  const int64_t lines = fw::CountFields(text, "\r");
  for (int64_t k = 1; k <= lines; ++k) {
    const fw::String line = fw::NthField(text, "\r", k);
    g.TextFont = kFont;
    const int left = fw::ToInteger(x - g.StringWidth(line) / 2.0);
    const int th = g.TextHeight();
    g.DrawString(line, left, y + th * static_cast<int>(k - 1), g.Width());
  }
  g.ForeColor = remembered;
}

// The plot leaves room for the title's lines, one more text line and 2 pixels. With height 300,
// text height 15, a one-line title and a largest value of 67: plot = 268, yscale = 4, max 67,
// interval 13.4.
bool chartPart::verticalScale(fw::Graphics& g) {
  const int lines = static_cast<int>(fw::CountFields(title, "\r"));
  const int plot = g.Height() - (lines + 1) * g.TextHeight() - 2;
  if (autoScale) {
    int32_t m = 0;
    // Values at or below 0 leave m at 0. The loop starts at index 1 to skip the placeholder.
    for (int i = 1; i <= Count(); ++i) m = std::max(m, values[i]);
    min = 0.0;
    max = m;
    interval = (max - min) / 5.0;
    if (m <= 0) {
      // Nothing above 0: no scale to draw on.
      yscale = 0.0;
      return false;
    }
    yscale = plot / static_cast<double>(m);
    return true;
  }
  // Without autoScale the owner's min and max set the scale; a NaN, infinite or zero range gives
  // none.
  const double range = max - min;
  if (!std::isfinite(range) || range == 0.0) {
    yscale = 0.0;
    return false;
  }
  yscale = plot / range;
  return std::isfinite(yscale);
}

// The test also stops a NaN interval. Rules climb from the bottom edge by interval, (max - min) /
// interval steps. With min 0, max 67, interval 13.4 there are 6 rules, for values 0 to 67. Each
// rule gets a "#.#" label except a 0 at the bottom; with rules 1 each line spans 3 % of the width.
void chartPart::drawRules(fw::Graphics& g) {
  if (rules <= 0 || !(interval > 0.0)) return;
  const int w = g.Width();
  const int h = g.Height();
  g.ForeColor = titleColor;
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  const double steps = (max - min) / interval;
  for (int k = 0; k <= steps; ++k) {
    const double y = h - k * interval * yscale;
    const int right = rules == 1 ? fw::ToInteger(0.03 * w) : w;
    g.DrawLine(0, fw::ToInteger(y), right, fw::ToInteger(y));
    const double value = k * interval + min;
    if (k == 0 && value == 0.0) continue;
    g.DrawString(fw::Format(value, "#.#"), 1, fw::ToInteger(y - 1.0), w);
  }
}

// With no job, nothing is drawn. Otherwise the chart is drawn on the job's page and Finish's
// result is returned, both calls filling `problem`.
bool chartPart::printChart(fw::String* problem) {
  auto job = fw::PrintJob::Start("Chart", problem);
  if (job == nullptr) return false;
  drawToGraphics(job->Page());
  return job->Finish(problem);
}

// A fresh picture the control's size is drawn on, handed to the clipboard, and the clipboard is
// closed.
void chartPart::copyChart() {
  fw::Clipboard clip;
  fw::PicturePtr pic = fw::Picture::New(Width(), Height(), 32);
  if (pic == nullptr) return;  // a control of no size has no picture
  drawToGraphics(pic->GetGraphics());
  clip.SetPicture(pic);
  clip.Close();
}

}  // namespace pd
