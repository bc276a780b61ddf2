// Two puzzle panels on a window linked as the main window, with the shared label: a click
// beside the gap slides the tile in 51 one-pixel steps and the screen shows it in its new cell;
// either puzzle shows the label when solved, a click on an unsolved one hides it, a solved one
// ignores clicks.
#include "learning/puzzleWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/MainWindowLink.h"
#include "fakes/FakeResourceFork.h"
#include "framework/Rnd.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "support/GuiKit.h"
#include "support/InstalledStoreFixture.h"

namespace {

using pd::PuzzleBoard;

class Host : public fw::Window {
 protected:
  void CreateControls() override {
    for (auto [name, left] : {std::pair{"puzzleWindow1", 0}, std::pair{"puzzleWindow2", 250}}) {
      AddControl(name, std::make_unique<pd::puzzleWindow>());
      auto* p = Find<pd::puzzleWindow>(name);
      p->SetLeft(left);
      p->SetVisible(true);
    }
    AddControl("puzzleDoneMsgStaticText", std::make_unique<fw::StaticText>());
    auto* label = Find<fw::StaticText>("puzzleDoneMsgStaticText");
    label->SetTop(250);
    label->SetWidth(240);
    label->SetHeight(40);
    label->SetVisible(false);
  }
};

class Puzzles : public testing_support::FakeStoreTest {
 protected:
  void SetUp() override {
    pd::RegisterProgramClasses();
    FakeStoreTest::SetUp();
    fw::SeedRndForTest(2026);
    host_ = std::make_unique<Host>();
    host_->SetWidth(500);
    host_->SetHeight(300);
    host_->Construct();
    // Only what the puzzles use of a main window: the host, and its shared "done" label.
    pd::MainWindowLink::Accessors host;
    host.get = [this]() -> fw::Window& { return *host_; };
    host.existing = [this] { return host_.get(); };
    host.release = [] {};
    host.showPage = [](pd::ActivityPage) {};
    host.currentPage = [] { return pd::ActivityPage::kPuzzle; };
    host.showSaveAndPrint = [] {};
    host.showPuzzleDone = [this](bool shown) {
      host_->Find<fw::StaticText>("puzzleDoneMsgStaticText")->SetVisible(shown);
    };
    pd::MainWindowLink::Link(std::move(host));
    pd::puzzleWindow::SetScrollObserverForTest([this](const PuzzleBoard::Slide& s) { steps_.push_back(s); });
  }
  void TearDown() override {
    pd::puzzleWindow::SetScrollObserverForTest(nullptr);
    pd::MainWindowLink::Unlink();
    host_.reset();
    FakeStoreTest::TearDown();
  }
  pd::puzzleWindow& Puzzle(int n) { return *host_->Find<pd::puzzleWindow>(n == 1 ? "puzzleWindow1" : "puzzleWindow2"); }
  bool LabelShown() { return host_->Find<fw::StaticText>("puzzleDoneMsgStaticText")->Visible(); }
  // A click on puzzle n at canvas pixel (x, y), through the window.
  void ClickOn(int n, int x, int y) { testing_support::Click(*host_, Puzzle(n).Left() + 18 + x, 17 + y); }

  std::unique_ptr<Host> host_;
  std::vector<PuzzleBoard::Slide> steps_;
};

TEST_F(Puzzles, BothScrambleIndependentlyWhenTheyOpen) {
  for (int n : {1, 2}) {
    EXPECT_EQ(Puzzle(n).Board().At(Puzzle(n).Board().XFree(), Puzzle(n).Board().YFree()), 16);
    EXPECT_FALSE(Puzzle(n).Solved());
  }
  bool differ = false;
  for (int i = 0; i < 16; ++i) differ |= Puzzle(1).Board().At(i % 4, i / 4) != Puzzle(2).Board().At(i % 4, i / 4);
  EXPECT_TRUE(differ);
}

TEST_F(Puzzles, AClickBesideTheGapSlidesTheTileInFiftyOneSteps) {
  ASSERT_TRUE(testing_support::ShowAndWait(*host_));
  Puzzle(1).BoardForTest().SetCellsForTest({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15});
  ClickOn(1, 51 * 3 + 20, 51 * 3 + 20);  // tile 15, right of the gap
  ASSERT_EQ(steps_.size(), 51u);
  for (const auto& s : steps_) EXPECT_EQ(s, (PuzzleBoard::Slide{-1, 0, 102, 153, 102, 51}));
  EXPECT_EQ(Puzzle(1).Board().XFree(), 3);
  // The screen shows tile 15 in its new cell (brick15 is id 210) and the gap (id 219) beside it
  // (the test's pictures are small squares at each cell's top-left corner).
  const QImage shot = testing_support::Grab(*host_);
  EXPECT_EQ(testing_support::PixelAt(shot, 18 + 51 * 2 + 3, 17 + 51 * 3 + 3), pf::FakeResourceFork::ColorFor(210));
  EXPECT_EQ(testing_support::PixelAt(shot, 18 + 51 * 3 + 3, 17 + 51 * 3 + 3), pf::FakeResourceFork::ColorFor(219));
  EXPECT_TRUE(LabelShown());  // that move solved it
}

TEST_F(Puzzles, TheSharedLabelFollowsTheLastClickThatReachedTheTest) {
  ASSERT_TRUE(testing_support::ShowAndWait(*host_));
  Puzzle(1).BoardForTest().SetCellsForTest({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15});
  Puzzle(2).BoardForTest().SetCellsForTest({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15});
  ClickOn(1, 170, 170);  // solves the first
  EXPECT_TRUE(LabelShown());
  ClickOn(2, 204, 10);  // the last pixel column belongs to no cell: not even tested
  EXPECT_TRUE(LabelShown());
  ClickOn(2, 120, 170);  // the second, still unsolved after its move
  EXPECT_FALSE(LabelShown());
  steps_.clear();
  ClickOn(1, 120, 170);  // the solved one takes no click
  EXPECT_TRUE(steps_.empty());
  EXPECT_FALSE(LabelShown());
  ClickOn(2, 10, 10);  // a click that moves nothing still tests: unsolved
  EXPECT_FALSE(LabelShown());
  ClickOn(2, 170, 170);  // solves the second
  EXPECT_TRUE(LabelShown());
  ClickOn(1, 10, 10);
  ClickOn(2, 10, 10);
  EXPECT_TRUE(LabelShown());
}

}  // namespace
