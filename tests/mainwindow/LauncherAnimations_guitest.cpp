// The six launcher animations stepped tick by tick: the frames in order (by picture
// identity), the cycle counter, the stopping tick that resets it, and a second entry during
// a run that must not restart it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Timer.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;
using Frame = fw::PicturePtr (*)();
using W = pd::backgroundWindow;

struct Launcher {
  const char* button;
  const char* timer;
  int W::*counter;
  void (W::*enter)();
  std::vector<Frame> frames;
  int cycles;
  int ticksUntilStopped;
};

const std::vector<Launcher>& Launchers() {
  static const std::vector<Launcher> launchers = {
      {"writeButCanvas",
       "writeButAnimTimer",
       &W::writeButCounter,
       &W::writeButCanvas_MouseEnter,
       {pd::wfr1, pd::wfr2, pd::wfr3, pd::wfr4, pd::wfr5, pd::wfr6, pd::wfr7},
       2,
       15},
      {"drawButCanvas",
       "drawButAnimTimer",
       &W::drawButCounter,
       &W::drawButCanvas_MouseEnter,
       {pd::drawf1, pd::drawf2, pd::drawf3, pd::drawf4, pd::drawf5, pd::drawf6b, pd::drawf7a, pd::drawf8},
       1,
       9},
      {"paintButCanvas",
       "paintButAnimTimer",
       &W::paintButCounter,
       &W::paintButCanvas_MouseEnter,
       {pd::paintf1, pd::paintf2, pd::paintf3, pd::paintf4, pd::paintf5, pd::paintf6, pd::paintf7},
       2,
       15},
      {"musicButCanvas",
       "musicButAnimTimer",
       &W::musicButCounter,
       &W::musicButCanvas_MouseEnter,
       {pd::musicf1, pd::musicf2, pd::musicf3, pd::musicf4, pd::musicf5, pd::musicf6},
       2,
       13},
      {"puzzleButCanvas",
       "puzzleButAnimTimer",
       &W::puzzleButCounter,
       &W::puzzleButCanvas_MouseEnter,
       {pd::puzzlef1, pd::puzzlef2, pd::puzzlef3, pd::puzzlef4, pd::puzzlef5, pd::puzzlef6, pd::puzzlef7,
        pd::puzzlef8},
       1,
       9},
      {"flashcardsButCanvas",
       "flashcardsButAnimTimer",
       &W::flashcardsButCounter,
       &W::flashcardsButCanvas_MouseEnter,
       {pd::flashcard1, pd::flashcard2, pd::flashcard3, pd::flashcard4, pd::flashcard5, pd::flashcard6},
       2,
       13},
  };
  return launchers;
}

class LauncherAnimations : public MainWindowFixture {
 protected:
  // The index of the frame showing, -1 for none of them.
  int FrameShowing(const Launcher& l) {
    auto showing = Control<fw::Canvas>(l.button).Backdrop();
    for (size_t k = 0; k < l.frames.size(); ++k) {
      if (showing == l.frames[k]()) return static_cast<int>(k);
    }
    return -1;
  }
};

TEST_F(LauncherAnimations, OnePassRunsItsCyclesAndStopsOnFrameOne) {
  for (const Launcher& l : Launchers()) {
    SCOPED_TRACE(l.button);
    auto& timer = Control<fw::Timer>(l.timer);
    EXPECT_EQ(FrameShowing(l), 0);
    EXPECT_EQ(timer.Mode(), 0);
    (Window().*l.enter)();
    std::vector<int> shown;
    std::vector<int> counters;
    int ticks = 0;
    while (timer.FireForTest()) {
      ++ticks;
      shown.push_back(FrameShowing(l));
      counters.push_back(Window().*l.counter);
      ASSERT_LE(ticks, 40) << "the animation never stops";
    }
    EXPECT_EQ(ticks, l.ticksUntilStopped);
    // Frames 2..F and frame 1, once per cycle; the stopping tick changes nothing.
    std::vector<int> want;
    std::vector<int> wantCounters;
    const int f = static_cast<int>(l.frames.size());
    for (int c = 0; c < l.cycles; ++c) {
      for (int k = 1; k <= f; ++k) {
        want.push_back(k % f);
        wantCounters.push_back(k == f ? c + 1 : c);
      }
    }
    want.push_back(0);
    wantCounters.push_back(0);
    EXPECT_EQ(shown, want);
    EXPECT_EQ(counters, wantCounters);
    EXPECT_EQ(timer.Mode(), 0);
  }
}

// Entering again during a run keeps it going from where it is; after the run a new one starts.
TEST_F(LauncherAnimations, ReentryDuringARunDoesNotRestartIt) {
  const Launcher& l = Launchers()[0];
  auto& timer = Control<fw::Timer>(l.timer);
  (Window().*l.enter)();
  for (int i = 0; i < 9; ++i) timer.FireForTest();  // one cycle and two frames
  (Window().*l.enter)();
  EXPECT_EQ(FrameShowing(l), 2);
  EXPECT_EQ(Window().*l.counter, 1);
  int rest = 0;
  while (timer.FireForTest()) ++rest;
  EXPECT_EQ(rest, l.ticksUntilStopped - 9);
  (Window().*l.enter)();
  EXPECT_TRUE(timer.FireForTest());
  EXPECT_EQ(FrameShowing(l), 1);
}

// A click and a page change leave a running animation alone.
TEST_F(LauncherAnimations, ClickAndPageChangeDoNotStopIt) {
  Window().drawButCanvas_MouseEnter();
  Control<fw::Timer>("drawButAnimTimer").FireForTest();
  Window().drawButCanvas_MouseDown(5, 5);
  Window().calculatorBut_MouseDown(5, 5);
  EXPECT_EQ(Control<fw::Timer>("drawButAnimTimer").Mode(), 2);
}

// A backdrop that is none of the frames: the tick changes nothing and the timer runs on.
TEST_F(LauncherAnimations, UnknownBackdropIsLeftAlone) {
  auto stranger = fw::Picture::New(4, 4, 32);
  Control<fw::Canvas>("musicButCanvas").SetBackdrop(stranger);
  Window().musicButCanvas_MouseEnter();
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Control<fw::Timer>("musicButAnimTimer").FireForTest());
  EXPECT_EQ(Control<fw::Canvas>("musicButCanvas").Backdrop(), stranger);
  EXPECT_EQ(Window().musicButCounter, 0);
}

}  // namespace
