// The music page's note player is set up the first time the page shows, once: a desk whose
// music page is never opened does not read the large SoundFont.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingNotePlayer.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;

class MusicPage : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    pf::NotePlayer::SetMakerForTest([this] {
      made_.push_back(std::make_shared<pf::RecordingNotePlayer>());
      return made_.back();
    });
    pf::NotePlayer::Install(nullptr);  // TearDown gives the recording player back, made by no maker
  }

  std::vector<std::shared_ptr<pf::RecordingNotePlayer>> made_;
};

TEST_F(MusicPage, TheNotePlayerIsSetUpWhenThePageFirstShowsNotAtStartUp) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  EXPECT_TRUE(made_.empty()) << "start-up set up the note player";
  for (pd::ActivityPage page : {pd::ActivityPage::kWriting, pd::ActivityPage::kPainting,
                                pd::ActivityPage::kCalculator, pd::ActivityPage::kHome}) {
    Window().ShowPage(page);
  }
  EXPECT_TRUE(made_.empty()) << "another page set up the note player";

  Window().ShowPage(pd::ActivityPage::kMusicKeyboard);
  ASSERT_EQ(made_.size(), 1u);
  Window().Event_KeyDown("c");
  EXPECT_EQ(made_[0]->Calls(), (std::vector<std::string>{"play 60 96"})) << "the page plays on the player it set up";

  // Showing the page again, from the launcher, sets up nothing more.
  Window().ShowPage(pd::ActivityPage::kHome);
  Window().musicButCanvas_MouseDown(5, 5);
  EXPECT_EQ(Page(), 14);
  EXPECT_EQ(made_.size(), 1u);
}

}  // namespace
