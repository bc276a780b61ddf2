// The launcher animations. A launcher's backdrop is the animation's whole state: each tick
// finds the frame showing by picture identity (the picture accessors return one object per
// picture for the whole run) and shows the next; the step from the last frame back to the
// first completes a cycle. The tick after the last cycle stops the timer and resets the
// counter, leaving the first frame showing. Entering the launcher again during a run only
// keeps the timer running, so the run ends where it would have.
#include <initializer_list>
#include <vector>

#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {

void backgroundWindow::AdvanceAnimation(const char* button, const char* timer, int& counter, int cycleLimit,
                                        std::initializer_list<fw::PicturePtr (*)()> frames) {
  if (counter >= cycleLimit) {
    Member<fw::Timer>(*this, timer).SetMode(fw::Timer::kModeOff);
    counter = 0;
    return;
  }
  auto& canvas = Member<fw::Canvas>(*this, button);
  std::vector<fw::PicturePtr (*)()> list(frames);
  const fw::PicturePtr showing = canvas.Backdrop();
  for (size_t k = 0; k < list.size(); ++k) {
    if (showing == nullptr || showing != list[k]()) continue;
    if (k + 1 < list.size()) {
      canvas.SetBackdrop(list[k + 1]());
    } else {
      canvas.SetBackdrop(list[0]());
      ++counter;
    }
    return;
  }
  // A backdrop that is none of the frames: nothing changes and the timer runs on.
}

void backgroundWindow::writeButAnimTimer_Action() {
  AdvanceAnimation("writeButCanvas", "writeButAnimTimer", writeButCounter, 2,
                   {wfr1, wfr2, wfr3, wfr4, wfr5, wfr6, wfr7});
}

void backgroundWindow::drawButAnimTimer_Action() {
  AdvanceAnimation("drawButCanvas", "drawButAnimTimer", drawButCounter, 1,
                   {drawf1, drawf2, drawf3, drawf4, drawf5, drawf6b, drawf7a, drawf8});
}

void backgroundWindow::paintButAnimTimer_Action() {
  AdvanceAnimation("paintButCanvas", "paintButAnimTimer", paintButCounter, 2,
                   {paintf1, paintf2, paintf3, paintf4, paintf5, paintf6, paintf7});
}

void backgroundWindow::musicButAnimTimer_Action() {
  AdvanceAnimation("musicButCanvas", "musicButAnimTimer", musicButCounter, 2,
                   {musicf1, musicf2, musicf3, musicf4, musicf5, musicf6});
}

void backgroundWindow::puzzleButAnimTimer_Action() {
  AdvanceAnimation("puzzleButCanvas", "puzzleButAnimTimer", puzzleButCounter, 1,
                   {puzzlef1, puzzlef2, puzzlef3, puzzlef4, puzzlef5, puzzlef6, puzzlef7, puzzlef8});
}

void backgroundWindow::flashcardsButAnimTimer_Action() {
  AdvanceAnimation("flashcardsButCanvas", "flashcardsButAnimTimer", flashcardsButCounter, 2,
                   {flashcard1, flashcard2, flashcard3, flashcard4, flashcard5, flashcard6});
}

}  // namespace pd
