// The music keyboard panel on a window of its own, offscreen, its notes going to the recording
// player and its key-release poll asking a key state the test sets: typed keys and their
// release, the repeat of a held key, the note a click plays as the mouse moves over the keys,
// leaving the keyboard, the velocity buttons and the instrument slider.
#include "learning/KeyboardWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fakes/RecordingNotePlayer.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/InstalledStoreFixture.h"

namespace {

using Calls = std::vector<std::string>;

class Host : public fw::Window {
 protected:
  void CreateControls() override {
    AddControl("KeyboardWindow1", std::make_unique<pd::KeyboardWindow>());
    Find<pd::KeyboardWindow>("KeyboardWindow1")->SetVisible(true);
  }
};

class MusicKeyboard : public testing_support::FakeStoreTest {
 protected:
  void SetUp() override {
    pd::RegisterProgramClasses();
    FakeStoreTest::SetUp();
    player_ = std::make_shared<pf::RecordingNotePlayer>();
    pf::NotePlayer::Install(player_);
    pd::KeyboardWindow::SetKeyStateForTest([this](int code) { return held_.count(code) != 0; });
    host_ = std::make_unique<Host>();
    host_->SetWidth(600);
    host_->SetHeight(200);
    host_->Construct();
    player_->Clear();
  }
  void TearDown() override {
    host_.reset();
    pd::KeyboardWindow::SetKeyStateForTest(nullptr);
    pf::NotePlayer::Install(std::make_shared<pf::RecordingNotePlayer>());
    FakeStoreTest::TearDown();
  }

  pd::KeyboardWindow& Panel() { return *host_->Find<pd::KeyboardWindow>("KeyboardWindow1"); }
  fw::Timer& Timer1() { return *Panel().Find<fw::Timer>("Timer1"); }
  fw::Slider& Slider(const char* name) { return *Panel().Find<fw::Slider>(name); }
  // One key typed and held (its Mac key code held down).
  void Press(const std::string& typed) {
    const int code = pd::KeyboardWindow::KeyCode(typed);
    if (code >= 0) held_.insert(code);
    Panel().Event_KeyDown(typed);
  }
  void Release(const std::string& typed) { held_.erase(pd::KeyboardWindow::KeyCode(typed)); }
  Calls TakeCalls() {
    Calls calls = player_->Calls();
    player_->Clear();
    return calls;
  }

  std::shared_ptr<pf::RecordingNotePlayer> player_;
  std::set<int> held_;
  std::unique_ptr<Host> host_;
};

TEST_F(MusicKeyboard, OpensAtVelocity96WithTheFirstInstrumentAndTheKeysInPlace) {
  EXPECT_EQ(Slider("NoteVelocitySlider").Value(), 96);
  EXPECT_EQ(Panel().Notes().NoteVelocity, 96);
  EXPECT_EQ(Slider("pianoNoteSlider").Value(), 1);
  EXPECT_EQ(Timer1().Mode(), 0);
  EXPECT_EQ(Timer1().Period(), 250);
  EXPECT_TRUE(TakeCalls().empty());
  const struct {
    int index, left;
    const char* name;
  } keys[] = {{0, 59, "WhiteKey0"}, {1, 72, "BlackKey1"}, {11, 179, "WhiteKey11"}, {12, 199, "WhiteKey12"},
              {25, 352, "BlackKey25"}, {34, 452, "BlackKey34"}, {35, 459, "WhiteKey35"}};
  for (const auto& k : keys) {
    auto* key = Panel().Find<fw::RoundRectangle>(k.name);
    ASSERT_NE(key, nullptr) << k.name;
    EXPECT_EQ(key->Index(), k.index);
    EXPECT_EQ(key->Left(), k.left) << k.name;
    EXPECT_EQ(key->Top(), 47);
    EXPECT_EQ(key->Width(), pd::KeyboardWindow::IsBlack(k.index) ? 14 : 20);
  }
  // Creation order is stacking order: each black key after both white keys it overlaps.
  const auto& objects = Panel().Objects();
  auto place = [&](const char* name) { return std::find(objects.begin(), objects.end(), Panel().Lookup(name)) - objects.begin(); };
  EXPECT_LT(place("KeyboardRectangle"), place("WhiteKey0"));
  EXPECT_LT(place("WhiteKey2"), place("BlackKey1"));
  EXPECT_LT(place("WhiteKey35"), place("BlackKey34"));
}

// Each computer key plays its note at once and ends it at the first poll after it comes up.
TEST_F(MusicKeyboard, TypedKeysPlayTheirNotesUntilThePollFindsThemUp) {
  const struct {
    const char* typed;
    int note;
  } cases[] = {{"a", 56}, {"z", 57}, {"s", 58}, {"x", 59}, {"c", 60}, {"C", 60}, {"f", 61}, {"v", 62},
               {"g", 63}, {"b", 64}, {"n", 65}, {"j", 66}, {"m", 67}, {"k", 68}, {",", 69}, {"l", 70},
               {".", 71}, {"/", 72}, {"'", 73}, {"q", 55}, {"1", 55}};
  for (const auto& c : cases) {
    Press(c.typed);
    EXPECT_EQ(TakeCalls(), (Calls{"play " + std::to_string(c.note) + " 96"})) << c.typed;
    EXPECT_EQ(Timer1().Mode(), 2);
    EXPECT_EQ(Timer1().Period(), 100);
    ASSERT_TRUE(Timer1().FireForTest());
    EXPECT_TRUE(TakeCalls().empty()) << c.typed << ": still held";
    Release(c.typed);
    ASSERT_TRUE(Timer1().FireForTest());
    EXPECT_EQ(TakeCalls(), (Calls{"play " + std::to_string(c.note) + " 0"})) << c.typed;
    EXPECT_EQ(Timer1().Mode(), 0) << c.typed << ": the last note ended";
  }
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("C"), 8);
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("p"), 35);
  EXPECT_EQ(pd::KeyboardWindow::KeyCode(" "), 49);
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("`"), 50);
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("\\"), 42);
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("\r"), -1);
  // A key's text of several characters is typed by no one key: its note ends at the next poll.
  EXPECT_EQ(pd::KeyboardWindow::KeyCode("cv"), -1);
}

TEST_F(MusicKeyboard, HeldKeysRepeatNothingAndEachReleaseEndsOnlyItsNote) {
  Press("c");
  Press("c");  // the keyboard's repeat
  Press("v");
  EXPECT_EQ(TakeCalls(), (Calls{"play 60 96", "play 62 96"}));
  Release("c");
  Timer1().FireForTest();
  EXPECT_EQ(TakeCalls(), (Calls{"play 60 0"}));
  EXPECT_EQ(Timer1().Mode(), 2);
  Release("v");
  Timer1().FireForTest();
  EXPECT_EQ(TakeCalls(), (Calls{"play 62 0"}));
  EXPECT_EQ(Timer1().Mode(), 0);

  // Two keys outside the row share note 55: the second is ignored, the first one's release
  // ends the note although the second is still down.
  Press("q");
  Press("w");
  EXPECT_EQ(TakeCalls(), (Calls{"play 55 96"}));
  Release("q");
  Timer1().FireForTest();
  EXPECT_EQ(TakeCalls(), (Calls{"play 55 0"}));
  EXPECT_EQ(Timer1().Mode(), 0);
}

// The note a click plays follows the mouse over the keys; leaving the keyboard silences every
// clicked note.
TEST_F(MusicKeyboard, ClicksPlayTheKeyTheMouseEnteredLast) {
  pd::KeyboardWindow& k = Panel();
  k.Event_MouseDown(0, 0);  // before the mouse entered any key
  k.WhiteKey_MouseEnter(12);
  k.Event_MouseDown(0, 0);
  k.BlackKey_MouseEnter(13);
  k.Event_MouseDown(0, 0);
  k.BlackKey_MouseExit(13);
  k.Event_MouseDown(0, 0);
  k.WhiteKey_MouseExit(12);
  k.WhiteKey_MouseEnter(35);
  k.Event_MouseDown(0, 0);
  k.Event_MouseDown(0, 0);
  EXPECT_EQ(TakeCalls(), (Calls{"play 0 96", "play 60 96", "play 61 96", "play 60 96", "play 83 96", "play 83 96"}));
  k.KeyboardRectangle_MouseExit();
  EXPECT_EQ(TakeCalls(), (Calls{"play 83 0", "play 83 0", "play 60 0", "play 61 0", "play 60 0", "play 0 0"}));
  k.Event_MouseDown(0, 0);
  EXPECT_EQ(TakeCalls(), (Calls{"play 0 96"}));

  // A typed key sets the note a click plays, until the mouse enters a key again.
  k.WhiteKey_MouseEnter(0);
  Press("k");
  k.Event_MouseDown(0, 0);
  EXPECT_EQ(TakeCalls(), (Calls{"play 68 96", "play 68 96"}));
  // While the mouse is on a black key, entering a white key does not take the click over.
  k.BlackKey_MouseEnter(1);
  k.WhiteKey_MouseEnter(2);
  k.Event_MouseDown(0, 0);
  EXPECT_EQ(TakeCalls(), (Calls{"play 49 96"}));
}

TEST_F(MusicKeyboard, KeysLightUnderTheMouse) {
  auto fill = [&](const char* name) { return Panel().Find<fw::RoundRectangle>(name)->FillColor(); };
  EXPECT_EQ(fill("BlackKey3"), fw::Color(50, 50, 61));
  Panel().WhiteKey_MouseEnter(4);
  EXPECT_EQ(fill("WhiteKey4"), fw::Color(255, 0, 0));
  Panel().WhiteKey_MouseExit(4);
  EXPECT_EQ(fill("WhiteKey4"), fw::Color(255, 255, 255));
  Panel().BlackKey_MouseEnter(3);
  EXPECT_EQ(fill("BlackKey3"), fw::Color(127, 0, 0));
  Panel().BlackKey_MouseExit(3);
  EXPECT_EQ(fill("BlackKey3"), fw::Color(0, 0, 0));
}

TEST_F(MusicKeyboard, MegaphonesSetTheVelocityAndTheSliderChoosesTheInstrument) {
  Panel().Canvas1_MouseDown(0, 0);
  EXPECT_EQ(Slider("NoteVelocitySlider").Value(), 0);
  Press("c");
  Panel().Canvas3_MouseDown(0, 0);
  EXPECT_EQ(Slider("NoteVelocitySlider").Value(), 127);
  Press("v");
  Slider("NoteVelocitySlider").SetValue(40);
  Press("b");
  Slider("pianoNoteSlider").SetValue(74);
  EXPECT_EQ(TakeCalls(), (Calls{"play 60 0", "play 62 127", "play 64 40", "instrument 74"}));
}

// The real mouse path: the key under the pointer plays, and moving off the keyboard (not just
// from the rectangle onto a key) silences it.
TEST_F(MusicKeyboard, TheMouseOverTheWindowPlaysAndLeavingTheKeyboardSilences) {
  ASSERT_TRUE(testing_support::ShowAndWait(*host_));
  testing_support::MouseMove(*host_, 30, 120);  // the rectangle below the keys
  testing_support::MouseMove(*host_, 209, 120);  // middle C
  testing_support::Click(*host_, 209, 120);
  testing_support::RunEventsFor(30);
  EXPECT_EQ(TakeCalls(), (Calls{"play 60 96"}));
  testing_support::MouseMove(*host_, 229, 120);  // on to the next white key
  testing_support::RunEventsFor(30);
  EXPECT_TRUE(TakeCalls().empty());
  testing_support::MouseMove(*host_, 300, 170);  // off the keyboard
  EXPECT_TRUE(testing_support::WaitUntil([&] { return !player_->Calls().empty(); }));
  EXPECT_EQ(TakeCalls(), (Calls{"play 60 0"}));
  EXPECT_EQ(Panel().Notes().Note, 0);
}

}  // namespace
