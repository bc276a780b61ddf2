// The chart control: a canvas that draws a list of integer values with captions as a bar chart
// (chartType 1), a pie (2) or a line chart (3), with a centred title, value rules, and a drop
// shadow under every bar, dot, line and pie. The flashcard results page shows one as a pie.
//
// The owner writes the public properties and adds values, then calls redraw; nothing redraws
// by itself. Lists hold a placeholder at index 0, value i sits at index i (1 to n).
// The drawing files: chartPart.cpp (values, title, scale, rules, printing, copying),
// chartPartPie.cpp (the pie), chartPartBars.cpp (bars and lines).
//
// Drawing never divides by zero: a bar or line chart whose scale has no finite value (no value
// above 0 under autoScale, or max equal to min without it) and a pie whose values add up to 0
// draw nothing but the title.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Types.h"

namespace pd {

class chartPart : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  static constexpr const char* kFont = "Comic Sans MS";

  // Properties, in declaration order.
  std::vector<int32_t> values{0};
  int32_t chartType = 0;
  std::vector<fw::String> captions{""};
  fw::Color bgcolor{0, 0, 0};  // kept for owners; no drawing reads it
  bool autoScale = false;
  double min = 0.0;
  double max = 0.0;
  fw::String title;  // lines separated by the character 13
  double interval = 0.0;
  fw::Color shadowColor{0, 0, 0};
  fw::Color chartColor{0, 0, 0};
  fw::Color titleColor{0, 0, 0};
  int32_t shadowSize = 0;
  int32_t rules = 0;  // 0 or less none, 1 ticks at the left edge, 2 or more across
  int32_t chartLineWidth = 0;
  double yscale = 0.0;
  std::vector<int32_t> valueR{0};
  std::vector<int32_t> valueG{0};
  std::vector<int32_t> valueB{0};
  bool useColoredValues = false;

  // The number of values.
  int Count() const { return static_cast<int>(values.size()) - 1; }

  bool Event_MouseDown(int x, int y) override;
  void Event_Open() override;
  // Draws the chart on the paint's surface: every paint shows the chart as its properties are now.
  void Event_Paint(fw::Graphics& g) override;

  // Shows the chart again (a repaint of the control) when it is visible.
  void redraw();
  // Appends a value with a colour drawn from the framework's random function.
  void addValue(int32_t value, const fw::String& caption);
  // Appends a value with its own colour and makes every value draw in its own colour.
  void addColoredValue(int32_t value, const fw::String& caption, fw::Color colour);
  void clearValues();
  // Empties the lists and restores the default look (not min, max, yscale, useColoredValues).
  void resetChart();

  // Draws the whole chart, title first, onto g, over what g already holds.
  void drawToGraphics(fw::Graphics& g);
  void barChart(fw::Graphics& g);
  void pieChart(fw::Graphics& g);
  void lineChart(fw::Graphics& g);
  // Draws text of lines separated by the character 13, each centred on x, the first baseline at y.
  void drawCenteredString(const fw::String& text, int x, int y, fw::Graphics& g);
  // Computes yscale (and under autoScale min, max and interval) for g. False when the scale
  // has no finite value; the bar and line charts then draw nothing.
  bool verticalScale(fw::Graphics& g);
  void drawRules(fw::Graphics& g);

  // Prints the chart on one page of the default printer, without a dialog. False when nothing
  // was printed; `problem` then holds the reason to show (no printer, say).
  bool printChart(fw::String* problem = nullptr);
  // Puts a picture of the chart, the control's size, on the clipboard.
  void copyChart();

 protected:
  bool HandlesMouse() const override { return true; }

 private:
  // The colour of value i: its own when useColoredValues, else chartColor.
  fw::Color OwnColour(int i) const;
};

}  // namespace pd
