// Hover hints of the frame and the home page: hint text, window cursor, spoken phrase and the
// launcher's animation timer, for every member enabled and switched off, spoken hints on and
// off; and what the exits leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "framework/Date.h"
#include "framework/Timer.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;
using Handler = void (pd::backgroundWindow::*)();
using W = pd::backgroundWindow;

// What a member does on entry. Cursor rules: "hand/cancel" by Enabled, "hand" always, "" none.
struct Hover {
  const char* control;
  Handler enter;
  Handler exit;
  const char* hint;
  const char* spoken;  // "" for none
  const char* cursor;
  bool speaksOnlyWhenEnabled;
  const char* timer;  // the animation timer the entry starts, or ""
  bool standardExit;  // the exit sets the arrow
};

const Hover kMembers[] = {
    {"writeButCanvas", &W::writeButCanvas_MouseEnter, &W::writeButCanvas_MouseExit, "Write Something",
     "Right", "hand/cancel", true, "writeButAnimTimer", true},
    {"drawButCanvas", &W::drawButCanvas_MouseEnter, &W::drawButCanvas_MouseExit, "Draw Something", "Draw",
     "hand/cancel", true, "drawButAnimTimer", true},
    {"paintButCanvas", &W::paintButCanvas_MouseEnter, &W::paintButCanvas_MouseExit, "Paint Something",
     "Paynt", "hand/cancel", true, "paintButAnimTimer", true},
    {"musicButCanvas", &W::musicButCanvas_MouseEnter, &W::musicButCanvas_MouseExit, "Make Music",
     "Make some music", "hand/cancel", true, "musicButAnimTimer", true},
    {"puzzleButCanvas", &W::puzzleButCanvas_MouseEnter, &W::puzzleButCanvas_MouseExit, "Puzzle", "Puzzle",
     "hand/cancel", true, "puzzleButAnimTimer", true},
    {"flashcardsButCanvas", &W::flashcardsButCanvas_MouseEnter, &W::flashcardsButCanvas_MouseExit,
     "Flashcards", "Flashcards", "hand/cancel", true, "flashcardsButAnimTimer", true},
    {"calculatorBut", &W::calculatorBut_MouseEnter, &W::calculatorBut_MouseExit, "Calculator", "Calculator",
     "hand/cancel", true, "", true},
    {"dictionaryBut", &W::dictionaryBut_MouseEnter, &W::dictionaryBut_MouseExit, "Dictionary", "Dictionary",
     "hand/cancel", true, "", true},
    {"printButCanvas", &W::printButCanvas_MouseEnter, &W::printButCanvas_MouseExit, "Print", "Print",
     "hand/cancel", true, "", true},
    {"saveButCanvas", &W::saveButCanvas_MouseEnter, &W::saveButCanvas_MouseExit, "Save", "Save", "hand", true,
     "", true},
    {"magnifyGlassCanvas", &W::magnifyGlassCanvas_MouseEnter, &W::magnifyGlassCanvas_MouseExit, "Magnify It",
     "Magnafying Glass", "hand", true, "", true},
    {"galleryButCanvas", &W::galleryButCanvas_MouseEnter, &W::galleryButCanvas_MouseExit, "Your Gallery",
     "Look at your art gallery.", "hand", true, "", true},
    {"writingDrawerBut", &W::writingDrawerBut_MouseEnter, &W::writingDrawerBut_MouseExit, "Open Writings",
     "Oh pen your righting files.", "hand", true, "", true},
    {"paintingDrawerBut", &W::paintingDrawerBut_MouseEnter, &W::paintingDrawerBut_MouseExit, "Open Paintings",
     "Oh pen your painting files.", "hand", true, "", true},
    {"drawingDrawerBut", &W::drawingDrawerBut_MouseEnter, &W::drawingDrawerBut_MouseExit, "Open Drawings",
     "Oh pen your drawing files.", "hand", true, "", true},
    {"noteDrawerBut", &W::noteDrawerBut_MouseEnter, &W::noteDrawerBut_MouseExit, "Your Notes",
     "Take some notes.", "hand", true, "", true},
    // The clock says what it shows; the date speaks today's long date (set by the test's clock).
    {"clockDisplayText", &W::clockDisplayText_MouseEnter, &W::clockDisplayText_MouseExit, "Clock",
     "It is, 9:41 AM", "hand", false, "", true},
    {"dateDisplayText", &W::dateDisplayText_MouseEnter, &W::dateDisplayText_MouseExit, "Calendar",
     "Today, is, Friday, January 1, 2027", "hand", false, "", true},
    {"Canvas3", &W::Canvas3_MouseEnter, &W::Canvas3_MouseExit, "Neat Painting!", "", "", false, "", false},
    {"recentPaintingCanvas", &W::recentPaintingCanvas_MouseEnter, &W::recentPaintingCanvas_MouseExit,
     "It's A Masterpiece!", "", "", false, "", false},
    {"parentsButCanvas", &W::parentsButCanvas_MouseEnter, &W::parentsButCanvas_MouseExit, "Parents Only!", "",
     "", false, "", false},
};

class HoverHints : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // 9:41 on the day the window opened; the date tile then reads "31". The entry's reading
    // is a day later: it speaks the new date, not what the tile shows.
    fw::Date::SetClockForTest([this] { return now_; });
    Window();
    now_ = {2027, 1, 1, 0, 0, 30};
  }
  fw::Date::Fields now_{2026, 12, 31, 9, 41, 5};
};

TEST_F(HoverHints, EveryMemberEnabledOrNotSpeechOnOrOff) {
  EXPECT_EQ(Hint(), "Hints...");
  for (const Hover& m : kMembers) {
    for (bool enabled : {true, false}) {
      for (bool speech : {true, false}) {
        SCOPED_TRACE(std::string(m.control) + (enabled ? " enabled" : " off") +
                     (speech ? " speech" : " quiet"));
        Control(m.control).SetEnabled(enabled);
        app_->PDActivePreferences.speechHints = speech;
        speech_->Clear();
        Window().SetMouseCursor(nullptr);
        if (*m.timer != '\0') Control<fw::Timer>(m.timer).SetMode(0);

        (Window().*m.enter)();
        EXPECT_EQ(Hint(), m.hint);
        std::string cursor = m.cursor;
        if (cursor == "hand/cancel") cursor = enabled ? "hand" : "cancel";
        EXPECT_EQ(CursorName(), cursor.empty() ? "none" : cursor);
        std::vector<fw::RecordingSpeechOutput::Request> said;
        if (speech && *m.spoken != '\0' && (enabled || !m.speaksOnlyWhenEnabled))
          said.push_back({m.spoken, true});
        EXPECT_EQ(speech_->Requests(), said);
        if (*m.timer != '\0') {
          EXPECT_EQ(Control<fw::Timer>(m.timer).Mode(), 2);
        }

        (Window().*m.exit)();
        EXPECT_EQ(Hint(), "");
        EXPECT_EQ(CursorName(), m.standardExit ? "arrow" : (cursor.empty() ? "none" : cursor));
        // The exit stops neither the animation nor the speech.
        if (*m.timer != '\0') {
          EXPECT_EQ(Control<fw::Timer>(m.timer).Mode(), 2);
        }
        EXPECT_EQ(speech_->Requests(), said);
        Control(m.control).SetEnabled(true);
      }
    }
  }
}

TEST_F(HoverHints, DateTileTakesTodaysLongDateAsItsTooltip) {
  EXPECT_EQ(Control<fw::StaticText>("dateDisplayText").Text(), "31");
  Window().dateDisplayText_MouseEnter();
  EXPECT_EQ(Control("dateDisplayText").HelpTag(), "Friday, January 1, 2027");
}

// The hint line shows the last control entered; the home frames leave the arrow an exit set.
TEST_F(HoverHints, HomeFramesKeepWhateverCursorIsSet) {
  Window().writeButCanvas_MouseEnter();
  Window().writeButCanvas_MouseExit();
  Window().Canvas3_MouseEnter();
  EXPECT_EQ(Hint(), "Neat Painting!");
  EXPECT_EQ(CursorName(), "arrow");
  Window().drawButCanvas_MouseEnter();
  Window().Canvas3_MouseExit();
  EXPECT_EQ(CursorName(), "hand");
}

// The padlock: faint at rest, full under the pointer, faint again after; drawn through the
// lock picture's own mask.
TEST_F(HoverHints, ParentsPadlockSwitchesItsMask) {
  auto paintedMask = [this] {
    auto target = fw::Picture::New(40, 37, 32);
    Window().parentsButCanvas_Paint(target->GetGraphics());
    return pd::parentLockFullUp()->Mask()->GetRGBSurface().Pixel(3, 3);
  };
  const fw::Color faint = pf::FakeResourceFork::ColorFor(345);
  const fw::Color full = pf::FakeResourceFork::ColorFor(344);
  EXPECT_FALSE(Window().ParentsLockOver);
  EXPECT_EQ(paintedMask(), faint);
  Window().parentsButCanvas_MouseEnter();
  EXPECT_TRUE(Window().ParentsLockOver);
  EXPECT_EQ(paintedMask(), full);
  Window().parentsButCanvas_MouseExit();
  EXPECT_FALSE(Window().ParentsLockOver);
  EXPECT_EQ(paintedMask(), faint);
}

}  // namespace
