// Moving between pages with the buttons around the page panel, clicked through the window
// system: the page, the drawer art, the save-and-print area, the four panel timers and the
// keyboard focus after each click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "painting/DrawingCanvas.h"
#include "framework/Canvas.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;

const char* const kPanelTimers[] = {"clockWindow1.clockDetailTimer", "AnalogClockContainer1.Timer1",
                                    "magnaWindow1.Timer1", "KeyboardWindow1.Timer1"};

enum class Pad { Shown, Hidden, Unchanged };

class Navigation : public MainWindowFixture {
 protected:
  void ClickOn(const std::string& name) {
    auto& control = Control(name);
    testing_support::Click(Window(), control.Left() + control.Width() / 2,
                           control.Top() + control.Height() / 2);
  }
  std::vector<int> TimerModes() {
    std::vector<int> modes;
    for (const char* path : kPanelTimers) modes.push_back(Member<fw::Timer>(path).Mode());
    return modes;
  }
  fw::PicturePtr DrawerArt() { return Control<fw::Canvas>("drawerCanvas").Backdrop(); }
  bool PadShown() {
    auto& pad = Control("saveAndPrintActiveCanvas");
    return pad.Visible() && pad.Enabled();
  }
};

TEST_F(Navigation, EachButtonSetsPageDrawerPadTimersAndFocusInItsOrder) {
  struct Case {
    const char* button;
    int page;
    fw::PicturePtr (*drawer)();  // nullptr: the art is left as it was
    Pad pad;
    std::vector<int> timers;  // the four panel timers after the click
    const char* focus;        // the control with the keyboard focus, or ""
  };
  const std::vector<int> off{0, 0, 0, 0};
  const Case cases[] = {
      {"writeButCanvas", 1, pd::allclosed, Pad::Shown, off, "TextField"},
      {"paintButCanvas", 2, pd::allclosed, Pad::Shown, off, ""},
      {"drawButCanvas", 3, pd::allclosed, Pad::Shown, off, ""},
      {"writingDrawerBut", 4, pd::writeDrawerOpen, Pad::Hidden, off, ""},
      {"drawingDrawerBut", 5, pd::drawDrawerOpen, Pad::Hidden, off, ""},
      {"paintingDrawerBut", 6, pd::paintDrawerOpen, Pad::Hidden, off, ""},
      {"noteDrawerBut", 7, pd::notesDrawerOpen, Pad::Hidden, off, ""},
      {"flashcardsButCanvas", 8, pd::allclosed, Pad::Hidden, off, "FlashcardMainWin1.quizQuestionText"},
      {"puzzleButCanvas", 9, pd::allclosed, Pad::Hidden, off, ""},
      {"clockDisplayText", 10, nullptr, Pad::Hidden, {2, 2, 0, 0}, ""},
      {"dateDisplayText", 11, nullptr, Pad::Hidden, off, ""},
      {"calculatorBut", 12, nullptr, Pad::Hidden, off, ""},
      {"magnifyGlassCanvas", 13, nullptr, Pad::Hidden, {0, 0, 2, 0}, ""},
      {"musicButCanvas", 14, pd::allclosed, Pad::Hidden, {0, 0, 0, 2}, ""},
      {"dictionaryBut", 15, nullptr, Pad::Hidden, off, "dictWindow1.EditField2"},
      {"galleryButCanvas", 0, pd::allclosed, Pad::Hidden, off, ""},
      {"parentsButCanvas", 17, nullptr, Pad::Unchanged, off, "parentQuitWindow1.parentPassLoginText"},
  };
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // From the image library page with every panel timer running, a drawer art none of the
    // buttons sets and the pad in the state the button must change.
    Control<fw::PagePanel>("mainPanel").SetValue(16);
    for (const char* path : kPanelTimers) Member<fw::Timer>(path).SetMode(2);
    Control<fw::Canvas>("drawerCanvas").SetBackdrop(pd::wfr3());
    if (c.pad == Pad::Shown) {
      pd::savePrintNotificationModule::HideSaveAndPrint();
    } else {
      pd::savePrintNotificationModule::ShowSaveAndPrint();
    }
    ClickOn(c.button);
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(DrawerArt(), c.drawer != nullptr ? c.drawer() : pd::wfr3());
    EXPECT_EQ(PadShown(), c.pad != Pad::Hidden);
    EXPECT_EQ(TimerModes(), c.timers);
    if (*c.focus != '\0') {
      std::string focus = c.focus;
      bool has = focus.find('.') == std::string::npos ? Control(focus).HasFocus()
                                                      : Member<fw::RectControl>(focus).HasFocus();
      EXPECT_TRUE(has) << focus;
    }
  }
}

TEST_F(Navigation, PaintButtonSetsFreehandFillAndTheSliderWidthEveryTime) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  auto& canvas = Control<pd::DrawingCanvas>("DrawingCanvas1");
  for (int width : {7, 15}) {
    SCOPED_TRACE(width);
    canvas.SetCurrentTool("OVAL");
    canvas.SetFill(false);
    Control<fw::Slider>("Slider1").SetValue(width);
    ClickOn("paintButCanvas");  // the second time the page is already shown
    EXPECT_EQ(canvas.CurrentTool(), "FRHD");
    EXPECT_TRUE(canvas.Fill());
    EXPECT_EQ(canvas.thickness(), width);
  }
}

// Clicking the clock while its page shows: no page change, both clock timers run again.
TEST_F(Navigation, ClockOnItsOwnPageKeepsItsTimersRunning) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  ClickOn("clockDisplayText");
  ClickOn("clockDisplayText");
  EXPECT_EQ(Page(), 10);
  EXPECT_EQ(TimerModes(), (std::vector<int>{2, 2, 0, 0}));
  // Any page change, from any code, stops them.
  Control<fw::PagePanel>("mainPanel").SetValue(17);
  EXPECT_EQ(TimerModes(), (std::vector<int>{0, 0, 0, 0}));
}

// A drawer stays drawn open under the accessories; home or a launcher shuts it.
TEST_F(Navigation, AccessoriesLeaveTheDrawerOpen) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  ClickOn("writingDrawerBut");
  ClickOn("calculatorBut");
  EXPECT_EQ(Page(), 12);
  EXPECT_EQ(DrawerArt(), pd::writeDrawerOpen());
  ClickOn("galleryButCanvas");
  EXPECT_EQ(DrawerArt(), pd::allclosed());
}

TEST_F(Navigation, SwitchedOffLauncherIgnoresClicksButStillHintsAndAnimates) {
  app_->PDActivePreferences.speechHints = true;
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  Control("writeButCanvas").SetEnabled(false);
  auto& launcher = Control("writeButCanvas");
  testing_support::MouseMove(Window(), 5, 5);
  testing_support::MouseMove(Window(), launcher.Left() + 20, launcher.Top() + 20);
  ClickOn("writeButCanvas");
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(PadShown());
  EXPECT_EQ(Hint(), "Write Something");
  EXPECT_EQ(CursorName(), "cancel");
  EXPECT_EQ(Control<fw::Timer>("writeButAnimTimer").Mode(), 2);
  EXPECT_TRUE(speech_->Requests().empty());
}

// The area follows the last show or hide, not the page: the parents' button leaves it.
TEST_F(Navigation, SaveAndPrintAreaStaysOnTheQuitPanelPage) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  ClickOn("writeButCanvas");
  ClickOn("parentsButCanvas");
  EXPECT_EQ(Page(), 17);
  EXPECT_TRUE(PadShown());
  pd::savePrintNotificationModule::ShowSaveAndPrint();
  EXPECT_TRUE(PadShown());
  pd::savePrintNotificationModule::HideSaveAndPrint();
  pd::savePrintNotificationModule::HideSaveAndPrint();
  EXPECT_FALSE(Control("saveAndPrintActiveCanvas").Visible());
  EXPECT_FALSE(Control("saveAndPrintActiveCanvas").Enabled());
}

}  // namespace
