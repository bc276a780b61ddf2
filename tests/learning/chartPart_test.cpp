// The chart control through the recording graphics (text: 6 pixels a character, TextHeight 15):
// its defaults, the title, the pie, bars and lines with their scale and rules, the charts that
// have no scale or no shares, and a printed chart as a one-page PDF that pdftoppm renders.
#include "learning/chartPart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/RecordingGraphics.h"
#include "framework/Clipboard.h"
#include "framework/PrintJob.h"
#include "support/ScratchDir.h"

namespace {

using Log = std::vector<fw::String>;

// Each test gets a fresh chartPart that Event_Open has already run on, so the first test's
// expected values are the state Event_Open leaves.
class Chart : public testing::Test {
 protected:
  void SetUp() override { chart_.Event_Open(); }

  // Returns one log string per drawing call on a surface of the given size, so tests compare exact
  // commands and coordinates rather than pixels.
  Log Draw(int w, int h) {
    fw::RecordingGraphics g(w, h);
    chart_.drawToGraphics(g);
    return g.Log();
  }

  // Keeps the lines that begin with prefix, in drawing order; rfind at position 0 checks only the
  // start, so "FillOval" picks up the shadow oval and the disc oval.
  static Log Starting(const Log& log, const std::string& prefix) {
    Log out;
    for (const auto& line : log) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }

  pd::chartPart chart_;
};

// Builds the exact line the recording graphics logs for a DrawString: quoted text, position, wrap
// width, six-digit hex colour and the chart's font. The tests pass the surface width as wrap.
fw::String Text(const std::string& s, int x, int y, int wrap, const std::string& colour = "000000") {
  return "DrawString \"" + s + "\" " + std::to_string(x) + " " + std::to_string(y) + " wrap=" +
         std::to_string(wrap) + " color=" + colour + " font=Comic Sans MS size=12";
}

TEST_F(Chart, OpensWithTheDefaultLookAndKeepsColouredValuesAfterAReset) {
  EXPECT_EQ(chart_.chartType, 1);
  EXPECT_EQ(chart_.Count(), 0);
  EXPECT_TRUE(chart_.autoScale);
  EXPECT_EQ(chart_.interval, 5.0);
  EXPECT_EQ(chart_.chartColor, fw::Color(128, 128, 128));
  EXPECT_EQ(chart_.shadowColor, fw::Color(50, 50, 50));
  EXPECT_EQ(chart_.shadowSize, 1);
  EXPECT_EQ(chart_.rules, 1);
  EXPECT_EQ(chart_.chartLineWidth, 2);

  chart_.addValue(3, "a");
  chart_.addValue(4, "b");
  EXPECT_FALSE(chart_.useColoredValues);
  chart_.addColoredValue(5, "c", fw::Color(1, 2, 3));
  EXPECT_TRUE(chart_.useColoredValues);
  ASSERT_EQ(chart_.Count(), 3);
  // Count is 3 but each value array holds 4 entries: slot 0 goes unused and the third value sits
  // at index 3, as captions[3] and valueB[3] show.
  EXPECT_EQ(chart_.valueR.size(), 4u);
  EXPECT_EQ(chart_.captions[3], "c");
  EXPECT_EQ(chart_.valueB[3], 3);
  // Values added without a colour still get colour components; only their 0..255 range is checked.
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(chart_.valueR[i] >= 0 && chart_.valueR[i] <= 255);

  chart_.min = 2;
  // After the reset, values shrinks back to the single slot 0, while useColoredValues and min keep
  // what they held.
  chart_.resetChart();
  EXPECT_EQ(chart_.Count(), 0);
  EXPECT_EQ(chart_.values.size(), 1u);
  EXPECT_TRUE(chart_.useColoredValues);
  EXPECT_EQ(chart_.min, 2);
}

TEST_F(Chart, TitleLinesAreCentredOneTextHeightApartAndTypeFourDrawsOnlyThem) {
  chart_.title = "A\rBBB";
  chart_.chartType = 4;
  // The title splits at \r and each line is centred at 6 pixels a character: "A" gives (100 − 6) /
  // 2 = 47 and "BBB" gives (100 − 18) / 2 = 41. The second line sits 15 pixels lower, 17 then 32.
  EXPECT_EQ(Draw(100, 80), (Log{Text("A", 47, 17, 100), Text("BBB", 41, 32, 100)}));
}

TEST_F(Chart, PieOfTwoColouredValues) {
  chart_.chartType = 2;
  chart_.shadowSize = 2;
  chart_.addColoredValue(75, "Yes", fw::Color(0, 255, 0));
  chart_.addColoredValue(25, "No", fw::Color(255, 0, 0));
  const Log log = Draw(160, 140);
  // On 160 by 140 the disc's diameter is 140 − 20 = 120, centred at 20, 10. The shadow is drawn
  // shadowSize 2 pixels right and down, in the default shadow colour 50, 50, 50.
  EXPECT_EQ(Starting(log, "FillOval"), (Log{"FillOval 22 12 120 120 color=323232"}));
  const Log slices = Starting(log, "FillPolygon");
  ASSERT_EQ(slices.size(), 2u);
  // Collects the integer coordinates after "FillPolygon ", stopping at the 'c' of the colour
  // field.
  auto numbers = [](const fw::String& line) {
    std::vector<int> out;
    size_t pos = std::string("FillPolygon ").size();
    while (pos < line.size() && line[pos] != 'c') {
      size_t next = line.find(' ', pos);
      out.push_back(std::stoi(line.substr(pos, next - pos)));
      pos = next + 1;
    }
    return out;
  };
  const std::vector<int> first = numbers(slices[0]);
  const std::vector<int> second = numbers(slices[1]);
  // The centre, 181 outline points from straight below the centre, the end point.
  ASSERT_EQ(first.size(), 2u * (1 + 181 + 1));
  // The slice starts at the centre (80, 70), then at the point 60 pixels straight below it.
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), (std::vector<int>{80, 70, 80, 130}));
  // 2.4 points a value unit: a quarter turn on (25 units) the rightmost point, half a turn the
  // top, and the slice ends at the leftmost point (each within the conversion's last pixel).
  EXPECT_NEAR(first[2 + 2 * 60], 140, 1);
  EXPECT_NEAR(first[2 + 2 * 60 + 1], 70, 1);
  EXPECT_NEAR(first[2 + 2 * 120], 80, 1);
  EXPECT_NEAR(first[2 + 2 * 120 + 1], 10, 1);
  EXPECT_NEAR(first[first.size() - 2], 20, 1);
  EXPECT_NEAR(first[first.size() - 1], 70, 1);
  EXPECT_NE(slices[0].find("color=00ff00"), std::string::npos);
  // 25 units give 60 points plus the start, ending back straight below the centre to close the
  // turn.
  ASSERT_EQ(second.size(), 2u * (1 + 61 + 1));
  EXPECT_EQ(std::vector<int>(second.end() - 2, second.end()), (std::vector<int>{80, 130}));
  EXPECT_NE(slices[1].find("color=ff0000"), std::string::npos);
  // Captions at a third of the diameter along each slice's middle, half a line lower.
  const Log captions = Starting(log, "DrawString");
  ASSERT_EQ(captions.size(), 2u);
  // Each caption's position is followed by the wrap and colour fields, hence the trailing space in
  // the search.
  EXPECT_NE(captions[0].find("\"Yes\" 99 49 "), std::string::npos) << captions[0];
  EXPECT_NE(captions[1].find("\"No\" 45 105 "), std::string::npos) << captions[1];
}

TEST_F(Chart, PlainPieIsOneDiscDividedByLinesAndAWholeValueFillsTheDisc) {
  chart_.chartType = 2;
  chart_.shadowSize = 2;
  chart_.addValue(75, "a");
  chart_.addValue(25, "b");
  Log log = Draw(160, 140);
  // Without coloured values, the pie is the shadow plus a single disc in the default chartColor
  // 128, 128, 128, with lines drawn over it to divide it.
  EXPECT_EQ(Starting(log, "FillOval"),
            (Log{"FillOval 22 12 120 120 color=323232", "FillOval 20 10 120 120 color=808080"}));
  const Log lines = Starting(log, "DrawLine");
  ASSERT_EQ(lines.size(), 2u);
  // The first dividing line runs from the centre to x 20, the leftmost point, where the 75 units
  // end.
  EXPECT_EQ(lines[0].rfind("DrawLine 80 70 20 ", 0), 0u) << lines[0];
  // The last line lies at the full turn of the pie's 3.1415926: a hair left of straight down,
  // which the conversion toward zero puts one pixel left and up.
  EXPECT_EQ(lines[1], "DrawLine 80 70 79 129 color=000000 pen=2x2");

  chart_.resetChart();
  chart_.chartType = 2;
  chart_.addColoredValue(100, "100% Right! Great Job!", fw::Color(0, 255, 0));
  log = Draw(160, 140);
  const Log slices = Starting(log, "FillPolygon");
  ASSERT_EQ(slices.size(), 1u);
  // A single value of 100 forms one polygon that starts and ends straight below the centre,
  // covering the whole disc.
  EXPECT_EQ(slices[0].rfind("FillPolygon 80 70 80 130 ", 0), 0u);
  EXPECT_NE(slices[0].find(" 80 130 color=00ff00"), std::string::npos);
  // x 14 is (160 − 22 × 6) / 2, the 22-character caption centred across the surface.
  EXPECT_EQ(Starting(log, "DrawString"), (Log{Text("100% Right! Great Job!", 14, 37, 160)}));

  // Narrow surfaces take the diameter from the width.
  log = Draw(100, 300);
  // On 100 by 300 the diameter becomes 100 − 20 = 80, because the width is the smaller side.
  EXPECT_EQ(Starting(log, "FillOval"), (Log{"FillOval 11 111 80 80 color=323232"}));
}

// H 120, one title line, TH 15: plot height 88, max 8, interval 1.6, yscale 11.
TEST_F(Chart, BarsStandOnTheBottomEdgeUnderRulesAndCaptions) {
  chart_.title = "T";
  for (int v : {2, 4, 8}) chart_.addValue(v, "v" + std::to_string(v));
  chart_.chartColor = fw::Color(0, 0, 255);
  Log log = Draw(140, 120);
  EXPECT_EQ(chart_.max, 8);
  EXPECT_DOUBLE_EQ(chart_.interval, 1.6);
  EXPECT_DOUBLE_EQ(chart_.yscale, 11.0);
  // Bars are 20 wide at x 20, 60 and 100, and each is value × yscale tall: 2 → 22, 4 → 44, 8 → 88.
  // Each bar stands on the bottom edge (120 − 22 = 98), and its shadow is one pixel right and
  // down.
  EXPECT_EQ(Starting(log, "FillRect"),
            (Log{"FillRect 21 99 20 22 color=323232", "FillRect 20 98 20 22 color=0000ff",
                 "FillRect 61 77 20 44 color=323232", "FillRect 60 76 20 44 color=0000ff",
                 "FillRect 101 33 20 88 color=323232", "FillRect 100 32 20 88 color=0000ff"}));
  const Log texts = Starting(log, "DrawString");
  // Each caption sits 4 pixels right of its bar's left edge and 2 pixels above its top: v2 at 24,
  // 96 over the bar at 20, 98.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), Text("v2", 24, 96, 140)), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), Text("v8", 104, 30, 140)), 1);
  // Six ticks 4 pixels long (3 % of the width); numbers at all but the bottom one.
  const Log rules = Starting(log, "DrawLine");
  ASSERT_EQ(rules.size(), 6u);
  // The ticks run from the bottom, y 120, up to the max at y 32, one every 1.6 × 11 = 17.6 pixels,
  // so six ticks cover 0 to 8. Each tick is 4 pixels long, 3 % of 140 truncated.
  EXPECT_EQ(rules[0], "DrawLine 0 120 4 120 color=000000 pen=2x2");
  EXPECT_EQ(rules[5], "DrawLine 0 32 4 32 color=000000 pen=2x2");
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const fw::String& l) { return l.find("\"1.6\" 1 101 ") != fw::String::npos; }),
            texts.end());
  EXPECT_EQ(std::find_if(texts.begin(), texts.end(), [](const fw::String& l) { return l.find("\"0\"") != fw::String::npos; }),
            texts.end());

  // With rules 2, each rule runs across the full width instead of a short tick.
  chart_.rules = 2;
  EXPECT_EQ(Starting(Draw(140, 120), "DrawLine")[0], "DrawLine 0 120 140 120 color=000000 pen=2x2");
  // Without autoScale a bottom value other than 0 keeps its number.
  chart_.autoScale = false;
  chart_.min = 2;
  chart_.max = 10;
  chart_.interval = 4;
  const Log fixed = Starting(Draw(140, 120), "DrawString");
  EXPECT_NE(std::find_if(fixed.begin(), fixed.end(), [](const fw::String& l) { return l.find("\"2\" 1 119 ") != fw::String::npos; }),
            fixed.end());
}

TEST_F(Chart, LineRunsThroughDotsWithCaptionsAwayFromTheIncomingSegment) {
  chart_.title = "T";
  chart_.chartType = 3;
  for (int v : {2, 4, 8}) chart_.addValue(v, "c");
  chart_.rules = 0;
  Log log = Draw(200, 120);
  // Points sit at x 50, 100 and 150, a step of 200 / (3 + 1), at the same heights as the bars.
  // Each segment is drawn as its shadow first, one pixel right and down, then the line.
  EXPECT_EQ(Starting(log, "DrawLine"),
            (Log{"DrawLine 51 99 101 77 color=323232 pen=2x2", "DrawLine 50 98 100 76 color=808080 pen=2x2",
                 "DrawLine 101 77 151 33 color=323232 pen=2x2", "DrawLine 100 76 150 32 color=808080 pen=2x2"}));
  const Log dots = Starting(log, "FillRect");
  // The dots are 8 by 8 squares with their top-left corner 4 pixels up and left of each point.
  EXPECT_EQ(dots, (Log{"FillRect 47 95 8 8 color=323232", "FillRect 46 94 8 8 color=808080",
                       "FillRect 97 73 8 8 color=323232", "FillRect 96 72 8 8 color=808080",
                       "FillRect 147 29 8 8 color=323232", "FillRect 146 28 8 8 color=808080"}));
  // The first point has no incoming segment and takes its caption 15 pixels below (98 → 113). The
  // rising points take theirs 15 above (76 → 61, 32 → 17), each 3 pixels left of the point.
  EXPECT_EQ(Starting(log, "DrawString"),
            (Log{Text("T", 97, 17, 200), Text("c", 47, 113, 200), Text("c", 97, 61, 200), Text("c", 147, 17, 200)}));

  // A fourth, lower point whose caption would pass the bottom edge below it goes above.
  chart_.addValue(1, "d");
  log = Draw(250, 120);
  // With 250 wide, the fourth point is at x 200 and y 120 − 11 = 109. A caption below would reach
  // 124, past the edge, so it goes above at 94, x 200 − 3.
  EXPECT_EQ(Starting(log, "DrawString").back(), Text("d", 197, 94, 250));
}

// Charts without a finite scale or without shares draw their title and nothing else; a pie
// without values still shows its empty disc.
TEST_F(Chart, ChartsWithNothingToScaleDrawOnlyTheTitle) {
  struct Case {
    const char* name;
    int type;
    std::vector<int> values;
    bool autoScale;
    double min, max;
  } cases[] = {
      {"bars, no values", 1, {}, true, 0, 0},
      {"lines, no values", 3, {}, true, 0, 0},
      {"bars, nothing above 0", 1, {0, -3}, true, 0, 0},
      {"lines, nothing above 0", 3, {-1}, true, 0, 0},
      {"bars, max equal to min", 1, {4}, false, 5, 5},
      {"lines, max equal to min", 3, {4, 6}, false, 0, 0},
      {"pie, total 0", 2, {5, -5}, true, 0, 0},
  };
  for (const Case& c : cases) {
    chart_.resetChart();
    chart_.title = "T";
    chart_.chartType = c.type;
    chart_.autoScale = c.autoScale;
    chart_.min = c.min;
    chart_.max = c.max;
    for (int v : c.values) chart_.addValue(v, "x");
    // Each case logs only the title, centred at (200 − 6) / 2 = 97.
    EXPECT_EQ(Draw(200, 120), (Log{Text("T", 97, 17, 200)})) << c.name;
  }
  chart_.resetChart();
  chart_.chartType = 2;
  // A pie with no values still draws its shadow oval and its disc.
  EXPECT_EQ(Starting(Draw(160, 140), "FillOval").size(), 2u);
}

TEST_F(Chart, PrintedChartIsAOnePagePdfThatPopplerRenders) {
  testing_support::ScratchDir scratch;
  const std::string pdf = scratch / "chart.pdf";
  // The print job writes to this file instead of a printer; the redirect is cleared before the
  // assert, so a failed print does not carry it into later tests.
  fw::PrintJob::SetOutputFileForTest(pdf);
  chart_.chartType = 2;
  chart_.title = "Results";
  chart_.addColoredValue(60, "Yes", fw::Color(0, 255, 0));
  chart_.addColoredValue(40, "No", fw::Color(255, 0, 0));
  fw::String problem;
  const bool printed = chart_.printChart(&problem);
  fw::PrintJob::SetOutputFileForTest("");
  ASSERT_TRUE(printed) << problem;

  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(pdf)});
  ASSERT_TRUE(info.waitForFinished(20000));
  // pdfinfo's report must show exactly one page.
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

  QProcess render;
  // Renders at 36 dots per inch; -singlefile names the output page.png, with no page number.
  render.start("pdftoppm", {"-png", "-r", "36", "-singlefile", QString::fromStdString(pdf),
                            QString::fromStdString(scratch / "page")});
  ASSERT_TRUE(render.waitForFinished(20000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  QImage page(QString::fromStdString(scratch / "page.png"));
  ASSERT_FALSE(page.isNull());
  int green = 0, red = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      // A pixel counts as green or red only when that channel is above 200 and the other two are
      // below 60, so grey and anti-aliased edges are left out.
      if (qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60) ++green;
      if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++red;
    }
  }
  // 60 % and 40 % of a disc that fills most of the page's width.
  EXPECT_GT(green, page.width() * page.width() / 4);
  EXPECT_GT(red, page.width() * page.width() / 6);
  EXPECT_GT(green, red);
}

TEST_F(Chart, WithoutAPrinterNothingIsPrintedAndTheReasonIsGiven) {
  // Runs only on a machine without a default printer, where printChart must fail and report
  // kNoPrinter.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  chart_.addValue(3, "a");
  fw::String problem;
  EXPECT_FALSE(chart_.printChart(&problem));
  EXPECT_EQ(problem, fw::PrintJob::kNoPrinter);
}

TEST_F(Chart, CopiedChartIsAPictureOfTheControlsSize) {
  chart_.SetWidth(160);
  chart_.SetHeight(140);
  chart_.chartType = 2;
  // The empty caption leaves the copied picture as just the blue disc on white: the centre 80, 70
  // is blue and the corner 2, 2 is white.
  chart_.addColoredValue(100, "", fw::Color(0, 0, 255));
  chart_.copyChart();
  fw::PicturePtr copied = fw::Clipboard().Picture();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Width(), 160);
  EXPECT_EQ(copied->Height(), 140);
  EXPECT_EQ(copied->GetRGBSurface().Pixel(80, 70), fw::Color(0, 0, 255));
  EXPECT_EQ(copied->GetRGBSurface().Pixel(2, 2), fw::Color(255, 255, 255));
}

}  // namespace
