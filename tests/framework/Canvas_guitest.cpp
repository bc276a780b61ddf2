// Canvases: what shows, bottom to top — backdrop, Paint, the persistent drawing layer; and
// the keyboard focus a click on a canvas takes or leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Canvas.h"
#include "framework/ContainerControl.h"
#include "framework/EditField.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

using testing_support::PixelAt;

namespace {

constexpr fw::Color kRed{255, 0, 0};
constexpr fw::Color kGreen{0, 200, 0};
constexpr fw::Color kBlue{0, 0, 255};
constexpr fw::Color kGrey{128, 128, 128};

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    window.SetWidth(200);
    window.SetHeight(100);
    window.SetHasBackColor(true);
    window.SetBackColor(kGrey);
    auto c = std::make_unique<fw::Canvas>();
    canvas = c.get();
    window.AddControl("canvas", std::move(c));
    canvas->SetLeft(10);
    canvas->SetTop(10);
    canvas->SetWidth(100);
    canvas->SetHeight(50);
    window.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(window));
  }
  fw::Color At(int x, int y) { return PixelAt(testing_support::Grab(window), 10 + x, 10 + y); }

  fw::Window window;
  fw::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, BackdropThenPaintThenPersistentDrawing) {
  fw::PicturePtr backdrop = fw::Picture::New(60, 50);
  backdrop->GetGraphics().ForeColor = kRed;
  backdrop->GetGraphics().FillRect(0, 0, 60, 50);
  canvas->SetBackdrop(backdrop);
  int paints = 0;
  canvas->InstallEventHandler<void(fw::Graphics&)>("Paint", [&](fw::Graphics& g) {
    ++paints;
    g.ForeColor = kGreen;
    g.FillRect(0, 0, 30, 50);
  });
  fw::Graphics& layer = canvas->GetGraphics();
  layer.ForeColor = kBlue;
  layer.FillRect(20, 0, 20, 50);  // drawn outside any Paint

  EXPECT_EQ(At(5, 5).Hex(), kGreen.Hex());  // Paint over the backdrop
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());  // the persistent layer over Paint
  EXPECT_EQ(At(35, 5).Hex(), kBlue.Hex());  // ... and over the backdrop
  EXPECT_EQ(At(45, 5).Hex(), kRed.Hex());   // backdrop alone
  EXPECT_EQ(At(80, 5).Hex(), kGrey.Hex());  // nothing drawn: the window shows through
  EXPECT_GT(paints, 0);

  // The layer keeps its drawing across repaints; clearing it shows what lies below again.
  canvas->Refresh();
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());
  layer.ClearRect(0, 0, 100, 50);
  EXPECT_EQ(At(25, 5).Hex(), kGreen.Hex());
  EXPECT_EQ(At(35, 5).Hex(), kRed.Hex());
  EXPECT_EQ(&canvas->GetGraphics(), &layer);
}

TEST_F(CanvasTest, LayerFollowsTheCanvasSizeAndScrolls) {
  fw::Graphics& layer = canvas->GetGraphics();
  EXPECT_EQ(layer.Width(), 100);
  EXPECT_EQ(layer.Height(), 50);
  layer.ForeColor = kBlue;
  layer.FillRect(0, 0, 10, 10);
  canvas->SetWidth(150);
  EXPECT_EQ(layer.Width(), 150);
  EXPECT_EQ(At(5, 5).Hex(), kBlue.Hex());  // kept when the canvas grows
  layer.FillRect(140, 40, 10, 10);         // drawable in the new part
  EXPECT_EQ(At(145, 45).Hex(), kBlue.Hex());
  canvas->Scroll(20, 0);
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());
  EXPECT_EQ(layer.Pixel(25, 5).Hex(), kBlue.Hex());
}

// Asking for the layer without drawing on it (an Open handler on a page not shown yet) shows
// nothing; the layer still has the canvas's size, follows it, and scrolling it moves nothing.
TEST_F(CanvasTest, LayerAskedForButNotDrawnOnShowsNothingAndFollowsTheCanvas) {
  fw::Graphics& layer = canvas->GetGraphics();
  EXPECT_EQ(layer.Width(), 100);
  EXPECT_EQ(layer.Height(), 50);
  canvas->Scroll(20, 0);
  canvas->SetWidth(150);
  EXPECT_EQ(layer.Width(), 150);
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(At(145, 45).Hex(), kGrey.Hex());
  EXPECT_EQ(layer.Pixel(145, 45).Hex(), fw::Color(0, 0, 0).Hex()) << "transparent";
  layer.ForeColor = kBlue;
  layer.FillRect(140, 40, 10, 10);  // the first drawing covers the canvas's size of now
  EXPECT_EQ(At(145, 45).Hex(), kBlue.Hex());
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(&canvas->GetGraphics(), &layer);
}

TEST_F(CanvasTest, HandlerExceptionInPaintDoesNotStopThePaint) {
  fw::Graphics& layer = canvas->GetGraphics();
  layer.ForeColor = kBlue;
  layer.FillRect(0, 0, 10, 10);
  canvas->InstallEventHandler<void(fw::Graphics&)>("Paint", [](fw::Graphics& g) {
    g.ForeColor = kGreen;
    g.FillRect(50, 0, 10, 10);
    throw std::runtime_error("paint failed");
  });
  EXPECT_EQ(At(5, 5).Hex(), kBlue.Hex());
  EXPECT_EQ(At(55, 5).Hex(), kGreen.Hex());  // what Paint drew before it threw stays
}

// A grey window with canvases of 100 x 50, one above the other from (10, 10), 60 apart.
struct CanvasColumn {
  fw::Window window;
  std::vector<fw::Canvas*> canvases;

  explicit CanvasColumn(size_t count) {
    window.SetWidth(240);
    window.SetHeight(static_cast<int>(20 + 60 * count));
    window.SetHasBackColor(true);
    window.SetBackColor(kGrey);
    for (size_t i = 0; i < count; ++i) {
      auto c = std::make_unique<fw::Canvas>();
      canvases.push_back(c.get());
      window.AddControl("canvas" + std::to_string(i), std::move(c));
      canvases.back()->SetLeft(10);
      canvases.back()->SetTop(static_cast<int>(10 + 60 * i));
      canvases.back()->SetWidth(100);
      canvases.back()->SetHeight(50);
    }
    window.Construct();
  }
};

// The layer's first drawing may be a picture: where an opaque picture is copied the layer shows
// it, everywhere else it stays transparent, as when the layer is made by any other drawing.
// A picture with a mask, scaled, or partly outside its source blends over transparency.
TEST(CanvasLayer, APictureAsTheLayersFirstDrawingLeavesTheRestTransparent) {
  fw::PicturePtr red = fw::Picture::New(60, 30);
  red->GetGraphics().ForeColor = kRed;
  red->GetGraphics().FillRect(0, 0, 60, 30);
  fw::PicturePtr masked = fw::Picture::New(60, 30);
  masked->GetGraphics().ForeColor = kRed;
  masked->GetGraphics().FillRect(0, 0, 60, 30);
  fw::Graphics& maskG = masked->Mask(true)->GetGraphics();  // black: shows all
  maskG.ForeColor = fw::Color(255, 255, 255);
  maskG.FillRect(0, 0, 30, 30);  // the left half hidden
  struct Case {
    const char* what;
    std::function<void(fw::Graphics&)> draw;
    std::vector<std::pair<int, int>> redAt, greyAt;
  };
  const std::vector<Case> cases = {
      {"whole picture at (1, 1)",
       [&](fw::Graphics& g) { g.DrawPicture(red, 1, 1); },
       {{1, 1}, {60, 30}, {30, 15}},
       {{0, 0}, {61, 1}, {1, 31}, {99, 49}, {0, 15}}},
      {"part of it",
       [&](fw::Graphics& g) { g.DrawPicture(red, 10, 5, 20, 10, 5, 5, 20, 10); },
       {{10, 5}, {29, 14}},
       {{9, 5}, {30, 5}, {10, 4}, {10, 15}, {0, 0}}},
      {"reaching past the canvas",
       [&](fw::Graphics& g) { g.DrawPicture(red, 70, 40); },
       {{70, 40}, {99, 49}},
       {{69, 40}, {70, 39}, {0, 0}}},
      {"with a mask",
       [&](fw::Graphics& g) { g.DrawPicture(masked, 0, 0); },
       {{30, 5}, {59, 29}},
       {{0, 0}, {29, 29}, {60, 5}}},
      {"scaled",
       [&](fw::Graphics& g) { g.DrawPicture(red, 0, 0, 30, 15, 0, 0, 60, 30); },
       {{0, 0}, {29, 14}},
       {{30, 0}, {0, 15}}},
      {"its source partly outside the picture",
       [&](fw::Graphics& g) { g.DrawPicture(red, 0, 0, 80, 40, 0, 0, 80, 40); },
       {{0, 0}, {59, 29}},
       {{60, 0}, {0, 30}, {79, 39}}},
  };
  CanvasColumn column(cases.size());
  ASSERT_TRUE(testing_support::ShowAndWait(column.window));
  for (size_t i = 0; i < cases.size(); ++i) cases[i].draw(column.canvases[i]->GetGraphics());
  const QImage shot = testing_support::Grab(column.window);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const int top = static_cast<int>(10 + 60 * i);
    for (const auto& [x, y] : cases[i].redAt) {
      EXPECT_EQ(PixelAt(shot, 10 + x, top + y).Hex(), kRed.Hex()) << x << ", " << y;
    }
    for (const auto& [x, y] : cases[i].greyAt) {
      EXPECT_EQ(PixelAt(shot, 10 + x, top + y).Hex(), kGrey.Hex()) << x << ", " << y;
    }
  }
}

// The image a Paint event draws on starts transparent at every paint, whatever a larger canvas
// painted on it before.
TEST(CanvasLayer, EveryPaintStartsOnATransparentImage) {
  CanvasColumn column(2);
  fw::Canvas& small = *column.canvases[0];
  fw::Canvas& large = *column.canvases[1];
  large.SetWidth(220);
  large.InstallEventHandler<void(fw::Graphics&)>("Paint", [](fw::Graphics& g) {
    g.ForeColor = kBlue;
    g.FillRect(0, 0, g.Width(), g.Height());
  });
  small.InstallEventHandler<void(fw::Graphics&)>("Paint", [](fw::Graphics& g) {
    g.ForeColor = kGreen;
    g.FillRect(0, 0, 10, 10);
  });
  ASSERT_TRUE(testing_support::ShowAndWait(column.window));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    large.Refresh();
    small.Refresh();
    const QImage shot = testing_support::Grab(column.window);
    EXPECT_EQ(PixelAt(shot, 15, 15).Hex(), kGreen.Hex());
    EXPECT_EQ(PixelAt(shot, 60, 40).Hex(), kGrey.Hex()) << "nothing painted there";
    EXPECT_EQ(PixelAt(shot, 200, 90).Hex(), kBlue.Hex());
  }
}

// A text field, a canvas button and a canvas that accepts the focus, side by side, made by the
// window or the panel that holds them.
struct FocusTrio {
  fw::EditField* field = nullptr;
  fw::Canvas* button = nullptr;
  fw::Canvas* taker = nullptr;
  int clicks = 0;

  void AddTo(fw::Window& host) {
    auto place = [&](const char* name, auto control, int left) {
      control->SetLeft(left);
      control->SetTop(10);
      control->SetWidth(50);
      control->SetHeight(30);
      auto* placed = control.get();
      host.AddControl(name, std::move(control));
      return placed;
    };
    field = place("field", std::make_unique<fw::EditField>(), 10);
    button = place("button", std::make_unique<fw::Canvas>(), 70);
    taker = place("taker", std::make_unique<fw::Canvas>(), 130);
    taker->SetAcceptFocus(true);
    for (fw::Canvas* canvas : {button, taker}) {
      canvas->InstallEventHandler<bool(int, int)>("MouseDown", [this](int, int) {
        ++clicks;
        return false;
      });
    }
  }
};

template <class Base>
class Holder : public Base {
 public:
  explicit Holder(FocusTrio& trio) : trio_(trio) {}

 protected:
  void CreateControls() override { trio_.AddTo(*this); }

 private:
  FocusTrio& trio_;
};

class PanelWindow : public fw::Window {
 public:
  explicit PanelWindow(FocusTrio& trio) : trio_(trio) {}
  fw::ContainerControl* panel = nullptr;

 protected:
  void CreateControls() override {
    auto made = std::make_unique<Holder<fw::ContainerControl>>(trio_);
    made->SetLeft(20);
    made->SetTop(20);
    made->SetWidth(260);
    made->SetHeight(160);
    panel = made.get();
    AddControl("panel", std::move(made));
  }

 private:
  FocusTrio& trio_;
};

// A canvas button beside a text field: a click on the canvas leaves the typing in the field
// unless the canvas is set to accept the focus; a click on the bare background takes the focus
// to the window or panel (its KeyDown gets the keys), as before.
TEST(CanvasFocus, AClickTakesTheFocusOnlyToACanvasThatAcceptsIt) {
  for (const bool embedded : {false, true}) {
    SCOPED_TRACE(embedded ? "in a panel" : "on the window");
    FocusTrio trio;
    std::unique_ptr<fw::Window> window;
    if (embedded) {
      window = std::make_unique<PanelWindow>(trio);
    } else {
      window = std::make_unique<Holder<fw::Window>>(trio);
    }
    window->SetWidth(300);
    window->SetHeight(200);
    window->Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(*window));
    ASSERT_NE(trio.field, nullptr);
    auto clickOn = [&](fw::RectControl& control) {
      QWidget* w = testing_support::WidgetOf(control);
      const QPoint p = w->mapTo(window->ContentWidget(), w->rect().center());
      testing_support::Click(*window, p.x(), p.y());
    };

    trio.field->SetFocus();
    ASSERT_TRUE(trio.field->HasFocus());
    clickOn(*trio.button);
    EXPECT_EQ(trio.clicks, 1);
    EXPECT_TRUE(trio.field->HasFocus()) << "the canvas button took the focus from the field";
    testing_support::TypeText("ab");
    EXPECT_EQ(trio.field->Text(), "ab");

    clickOn(*trio.taker);
    EXPECT_EQ(trio.clicks, 2);
    EXPECT_TRUE(trio.taker->HasFocus());

    trio.field->SetFocus();
    testing_support::Click(*window, 250, 150);  // below and right of the three, inside the panel
    EXPECT_FALSE(trio.field->HasFocus());
    QWidget* background =
        embedded ? static_cast<PanelWindow&>(*window).panel->ContentWidget() : window->ContentWidget();
    EXPECT_EQ(QApplication::focusWidget(), background);
  }
}

}  // namespace
