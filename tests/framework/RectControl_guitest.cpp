// Controls: mouse capture, hover while disabled, mouse pass-through, keys and cursors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/RectControl.h"
#include "framework/System.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

// Adds a canvas owned by the window and returns a raw pointer to it. Left and top are in the
// window's content coordinates.
fw::Canvas* AddCanvas(fw::Window& w, const fw::String& name, int left, int top, int width, int height) {
  auto c = std::make_unique<fw::Canvas>();
  fw::Canvas* raw = c.get();
  w.AddControl(name, std::move(c));
  raw->SetLeft(left);
  raw->SetTop(top);
  raw->SetWidth(width);
  raw->SetHeight(height);
  return raw;
}

// Records the mouse events of a control as readable lines.
struct MouseLog {
  std::vector<std::string> lines;
  void Attach(fw::RectControl& c, const std::string& who, bool downAnswer) {
    c.InstallEventHandler<bool(int, int)>("MouseDown", [this, who, downAnswer](int x, int y) {
      lines.push_back(who + " down " + std::to_string(x) + "," + std::to_string(y));
      return downAnswer;
    });
    c.InstallEventHandler<void(int, int)>("MouseDrag", [this, who](int x, int y) {
      lines.push_back(who + " drag " + std::to_string(x) + "," + std::to_string(y));
    });
    c.InstallEventHandler<void(int, int)>("MouseUp", [this, who](int x, int y) {
      lines.push_back(who + " up " + std::to_string(x) + "," + std::to_string(y));
    });
    c.InstallEventHandler<void()>("MouseEnter", [this, who] { lines.push_back(who + " enter"); });
    c.InstallEventHandler<void()>("MouseExit", [this, who] { lines.push_back(who + " exit"); });
  }
};

class ControlMouse : public testing::Test {
 protected:
  // The window is constructed before any test adds canvases, so these tests also cover controls
  // added after Construct.
  void SetUp() override {
    window.SetWidth(400);
    window.SetHeight(300);
    window.Construct();
  }
  bool Show() { return testing_support::ShowAndWait(window); }
  fw::Window window;
};

TEST_F(ControlMouse, MouseDownTrueCapturesDragsAndUpEvenOutside) {
  fw::Canvas* c = AddCanvas(window, "c", 100, 100, 50, 50);
  MouseLog log;
  log.Attach(*c, "c", true);
  ASSERT_TRUE(Show());
  // Window point 110,120 on a canvas at 100,100 arrives as 10,20, so every logged coordinate is
  // relative to the control.
  testing_support::MousePress(window, 110, 120);
  testing_support::MouseMove(window, 130, 120);
  testing_support::MouseMove(window, 300, 250);  // far outside the control
  testing_support::MouseRelease(window, 300, 250);
  std::vector<std::string> moves(log.lines.begin(), log.lines.end());
  // Enter and exit lines are dropped so only the press, drags and release are compared. The last
  // two still report at 200,150, beyond the 50 by 50 canvas.
  std::erase_if(moves, [](const std::string& s) { return s.ends_with("enter") || s.ends_with("exit"); });
  EXPECT_EQ(moves,
            (std::vector<std::string>{"c down 10,20", "c drag 30,20", "c drag 200,150", "c up 200,150"}));
}

TEST_F(ControlMouse, MouseDownFalseMeansNoDragAndNoUp) {
  fw::Canvas* c = AddCanvas(window, "c", 100, 100, 50, 50);
  MouseLog log;
  log.Attach(*c, "c", false);
  int windowDowns = 0;
  window.InstallEventHandler<bool(int, int)>("MouseDown", [&](int, int) { return ++windowDowns, false; });
  ASSERT_TRUE(Show());
  testing_support::MousePress(window, 110, 120);
  testing_support::MouseMove(window, 120, 130);
  testing_support::MouseRelease(window, 120, 130);
  std::vector<std::string> moves = log.lines;
  std::erase_if(moves, [](const std::string& s) { return s.ends_with("enter") || s.ends_with("exit"); });
  EXPECT_EQ(moves, (std::vector<std::string>{"c down 10,20"}));
  EXPECT_EQ(windowDowns, 0);  // a click on a control never reaches the window
  // 10,10 lies outside the canvas, so this press reaches the window's handler.
  testing_support::Click(window, 10, 10);
  EXPECT_EQ(windowDowns, 1);
}

TEST_F(ControlMouse, DisabledControlsStillReportEnterAndExitButGetNoPresses) {
  fw::Canvas* c = AddCanvas(window, "c", 100, 100, 50, 50);
  MouseLog log;
  log.Attach(*c, "c", true);
  c->SetEnabled(false);
  ASSERT_TRUE(Show());
  // Starting outside the canvas gives a clean enter when the pointer moves onto it.
  testing_support::MouseMove(window, 10, 10);
  testing_support::MouseMove(window, 120, 120);
  testing_support::Click(window, 120, 120);
  testing_support::MouseMove(window, 10, 10);
  // While the canvas is disabled the click at 120,120 is not logged, but enter and exit still are.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"c enter", "c exit"}));
  c->SetEnabled(true);
  log.lines.clear();
  testing_support::MouseMove(window, 120, 120);
  testing_support::Click(window, 120, 120);
  // Once enabled, the same click logs at 20,20. Because MouseDown answers true, the up follows.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"c enter", "c down 20,20", "c up 20,20"}));
}

TEST_F(ControlMouse, ControlWithoutMouseHandlersLetsTheMouseThroughToTheOneBelow) {
  fw::Canvas* preview = AddCanvas(window, "preview", 100, 100, 100, 100);
  // Added later and overlapping the preview entirely, with only a Paint handler bound.
  fw::Canvas* frame = AddCanvas(window, "frame", 90, 90, 120, 120);  // drawn over the preview
  MouseLog log;
  log.Attach(*preview, "preview", false);
  int paints = 0;
  frame->InstallEventHandler<void(fw::Graphics&)>("Paint", [&](fw::Graphics&) { ++paints; });
  ASSERT_TRUE(Show());
  testing_support::MouseMove(window, 10, 10);
  testing_support::MouseMove(window, 150, 150);
  testing_support::Click(window, 150, 150);
  testing_support::MouseMove(window, 10, 10);
  // The click at 150,150 passes through the frame and lands on the preview at 50,50 in its own
  // coordinates.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"preview enter", "preview down 50,50", "preview exit"}));

  // Once the frame binds a mouse event it takes the mouse itself.
  MouseLog frameLog;
  // Handlers bound after the window shows still count. The same click now lands on the frame at
  // 60,60, and the preview gets nothing, not even enter.
  frameLog.Attach(*frame, "frame", false);
  log.lines.clear();
  testing_support::MouseMove(window, 150, 150);
  testing_support::Click(window, 150, 150);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(frameLog.lines, (std::vector<std::string>{"frame enter", "frame down 60,60"}));
}

TEST_F(ControlMouse, KeysGoToTheFocusedCanvasThenToTheWindow) {
  fw::Canvas* c = AddCanvas(window, "c", 10, 10, 50, 50);
  c->SetAcceptFocus(true);
  std::vector<std::string> keys;
  c->InstallEventHandler<bool(const fw::String&)>("KeyDown", [&](const fw::String& k) {
    // The first byte goes through unsigned char so codes above 127 log as positive numbers.
    keys.push_back("canvas " + std::to_string(int(static_cast<unsigned char>(k[0]))));
    // Only "a" is taken; any other key returns false and goes on to the window.
    return k == "a";
  });
  window.InstallEventHandler<bool(const fw::String&)>("KeyDown", [&](const fw::String& k) {
    keys.push_back("window " + std::to_string(int(static_cast<unsigned char>(k[0]))));
    return true;
  });
  ASSERT_TRUE(Show());
  c->SetFocus();
  // Waits until the canvas reports focus before any key is sent.
  ASSERT_TRUE(QTest::qWaitFor([&] { return c->HasFocus(); }));
  QTest::keyClick(testing_support::WidgetOf(*c), Qt::Key_A, Qt::NoModifier);
  QTest::keyClick(testing_support::WidgetOf(*c), Qt::Key_Left, Qt::NoModifier);
  // 'a' stops at the canvas as 97. Left is logged as 28 by the canvas and then, refused there,
  // again by the window.
  EXPECT_EQ(keys, (std::vector<std::string>{"canvas 97", "canvas 28", "window 28"}));
}

// The pointer the user sees: the application's invisible cursor over everything, otherwise
// the control's, then the window's, then the arrow.
TEST(CursorPrecedence, InvisibleApplicationCursorThenControlThenWindowThenArrow) {
  using S = fw::MouseCursor::Standard;
  // Builds the standard cursor for a shape. The name std is local to this test.
  auto std = [](S s) { return fw::MouseCursor::FromStandard(s); };
  struct Row {
    const char* name;
    fw::MouseCursorPtr app, window, control;
    Qt::CursorShape expected;
  };
  // An application cursor counts only when it is Invisible. Otherwise the control's cursor beats
  // the window's, and the window's beats the arrow.
  std::vector<Row> rows = {
      {"nothing set", nullptr, nullptr, nullptr, Qt::ArrowCursor},
      {"window only", nullptr, std(S::FingerPointer), nullptr, Qt::PointingHandCursor},
      {"control over window", nullptr, std(S::Wait), std(S::FingerPointer), Qt::PointingHandCursor},
      {"visible app cursor ignored", std(S::Wait), nullptr, std(S::FingerPointer), Qt::PointingHandCursor},
      {"invisible app cursor wins", std(S::Invisible), std(S::Wait), std(S::FingerPointer), Qt::BlankCursor},
      {"app arrow leaves window's", std(S::Arrow), std(S::IBeam), nullptr, Qt::IBeamCursor},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row gets its own installed Application, destroyed at the end of the iteration, so no
    // cursor carries over to the next row.
    fw::Application app;
    app.Install();
    fw::Window w;
    fw::Canvas* c = AddCanvas(w, "c", 0, 0, 10, 10);
    // An empty MouseEnter handler makes the canvas take the mouse instead of letting it through,
    // as in the pass-through test above.
    c->InstallEventHandler<void()>("MouseEnter", [] {});
    w.SetMouseCursor(r.window);
    c->SetMouseCursor(r.control);
    app.SetMouseCursor(r.app);
    // An application cursor shows as Qt's override cursor, which covers every widget. Without one,
    // the canvas widget's own cursor is what the user sees.
    Qt::CursorShape shown = QApplication::overrideCursor() != nullptr
                                ? QApplication::overrideCursor()->shape()
                                : testing_support::WidgetOf(*c)->cursor().shape();
    EXPECT_EQ(shown, r.expected);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // removed with the application
}

TEST(SystemCursors, HideShowsNoPointerUntilShow) {
  // Hide sets a blank override cursor across the application, and Show removes it again.
  fw::System::Cursors().Hide();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
  fw::System::Cursors().Show();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(fw::System::Cursors().FingerPointer()->StandardShape(), fw::MouseCursor::Standard::FingerPointer);
  EXPECT_NE(fw::System::Cursors().StandardPointer(), fw::System::Cursors().StandardPointer());
}

TEST(PictureCursor, MaskGivesTheOpacityAndHotSpotIsKept) {
  // The image is red all over, so only the mask decides which pixels show.
  fw::PicturePtr image = fw::Picture::New(8, 8);
  image->GetGraphics().ForeColor = fw::Color(255, 0, 0);
  image->GetGraphics().FillRect(0, 0, 8, 8);
  fw::PicturePtr mask = fw::Picture::New(8, 8);  // white: clear
  mask->GetGraphics().ForeColor = fw::Color(0, 0, 0);
  mask->GetGraphics().FillRect(0, 0, 4, 8);  // left half opaque
  fw::Window w;
  w.SetMouseCursor(fw::MouseCursor::FromPicture(image, mask, 3, 5));
  QCursor cursor = w.ContentWidget()->cursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(3, 5));
  QImage pixels = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  // (1,1) lies in the opaque left half of the mask and keeps the image's red. (6,1) lies in the
  // clear right half and has alpha 0.
  EXPECT_EQ(qAlpha(pixels.pixel(1, 1)), 255);
  EXPECT_EQ(qRed(pixels.pixel(1, 1)), 255);
  EXPECT_EQ(qAlpha(pixels.pixel(6, 1)), 0);
}

}  // namespace
