// A vector canvas engine without a window: a picture stands for the screen, and the events it
// would raise are recorded.
#pragma once

#include <string>
#include <vector>

#include "framework/Picture.h"
#include "vector/VectorCanvasEngine.h"

namespace vectortest {

constexpr fw::Color kWhite(255, 255, 255);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kGreen(0, 255, 0);
constexpr fw::Color kBlue(0, 0, 255);

// Only the kind and the point list must be given. The rest default to a black outline of width 1,
// unfilled, with a black fill colour and no data.
struct ShapeSetup {
  int kind;
  std::string coord;
  int bord = 1;
  fw::Color outline = kBlack;
  bool filled = false;
  fw::Color inside = kBlack;
  std::string data = "";
};

class EngineCanvas : public pd::VectorCanvasEngine {
 public:
  // Start values are set before the pictures, which are made at the screen's size and drawn
  // through the screen's graphics.
  explicit EngineCanvas(int width = 200, int height = 150) : screen(fw::Picture::New(width, height)) {
    SetStartValues();
    SetUpPictures(width, height, screen->GetGraphics());
  }

  void Add(const ShapeSetup& s) {
    pd::ShapeRecord r;
    r.Type = s.kind;
    r.Coord = s.coord;
    r.data = s.data;
    r.Clr = s.outline;
    r.Bord = s.bord;
    r.fill = s.filled;
    r.fillClr = s.inside;
    Append(r);
  }

  // PicAt reads the engine's own picture pic, and ScreenAt reads the screen picture made in the
  // constructor.
  fw::Color PicAt(int x, int y) { return pic->GetGraphics().Pixel(x, y); }
  fw::Color ScreenAt(int x, int y) { return screen->GetGraphics().Pixel(x, y); }

  fw::PicturePtr screen;
  std::vector<int> selected;  // SelChanged
  std::vector<int> ended;     // ShapeChanged
  int full = 0;               // DrawingFull

 protected:
  // Each notification is recorded in order, so a test can check which indices were reported and
  // how often the drawing was full.
  void ShapeSelected(int index) override { selected.push_back(index); }
  void GestureEnded(int index) override { ended.push_back(index); }
  void DrawingFull() override { ++full; }
};

}  // namespace vectortest
