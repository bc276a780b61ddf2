// The first-run assistant in front of the real main window: the password entry rules, and a
// good pair handed over to the parents' settings without writing any file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "framework/CheckBox.h"
#include "framework/EditField.h"
#include "framework/SingleInstance.h"
#include "framework/StaticText.h"
#include "parental/firstStartWindow.h"
#include "parental/parentSettingsWindow.h"
#include "platform/lock/PasswordHash.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

// Runs the real main window as a running desk and opens the first-run assistant over it. Each test
// starts with the assistant shown.
class FirstStart : public testing_support::MainWindowFixture {
 protected:
  FirstStart() : MainWindowFixture(testing_support::MainWindowOptions::RunningDesk()) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    // Marks the run as a first start before the assistant is fetched. The last test checks that
    // the flag is cleared after "View Parent Settings...".
    app_->firstStart = true;
    assistant_ = &pd::firstStartWindow::Get();
    // Stops the test here if the assistant never shows, rather than driving a window that is not
    // there.
    ASSERT_TRUE(testing_support::ShowAndWait(*assistant_));
  }
  void TearDown() override {
    // A test may already have closed the assistant, so only a current instance is closed.
    if (pd::firstStartWindow* open = fw::SingleInstance<pd::firstStartWindow>::Current()) open->Close();
    MainWindowFixture::TearDown();
  }

  // Looks up a named control in the assistant and reports its name if it is absent.
  template <class T>
  T& Member(const char* name) {
    T* found = assistant_->Find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  fw::EditField& Password() { return Member<fw::EditField>("parentPasswordText"); }
  fw::EditField& Confirmation() { return Member<fw::EditField>("parentPassConfirmStaticText"); }
  fw::StaticText& Message() { return Member<fw::StaticText>("Panel1ErrorStaticText"); }
  // The startupPanel page: 1 is the password page reached by "Let's Go...", and 2 is the page
  // after a good pair.
  int Page() { return Member<fw::PagePanel>("startupPanel").Value(); }

  pd::firstStartWindow* assistant_ = nullptr;
};

TEST_F(FirstStart, TheEntriesAreCheckedInOrder) {
  enum Focus { kStays, kConfirmation };
  struct Case {
    const char* name;
    const char* password;
    const char* confirmation;
    const char* message;
    Focus focus;
    int page;
  };
  // Entries are checked in this order. An empty or spaces-only password is refused before the
  // confirmation is looked at. A blank or spaces-only confirmation moves focus to the confirmation
  // field. A mismatch keeps focus where it is. Letter case is ignored, so "TULIP7" confirms
  // "Tulip7".
  const Case cases[] = {
      {"both empty", "", "", pd::firstStartWindow::kNoPassword, kStays, 1},
      {"spaces only", "   ", "   ", pd::firstStartWindow::kNoPassword, kStays, 1},
      {"no confirmation", "Tulip7", "", pd::firstStartWindow::kNoConfirmation, kConfirmation, 1},
      {"confirmation of spaces", "Tulip7", "  ", pd::firstStartWindow::kNoConfirmation, kConfirmation, 1},
      {"different", "Tulip7", "Tulip8", pd::firstStartWindow::kMismatch, kStays, 1},
      {"other letter case", "Tulip7", "TULIP7", "", kStays, 2},
      {"same", "Tulip7", "Tulip7", "", kStays, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // TearDown then SetUp gives each case a fresh main window and a fresh assistant.
    TearDown();
    SetUp();
    EXPECT_EQ(Message().Text(), pd::firstStartWindow::kTip);
    assistant_->PushButton2_Action();  // "Let's Go..."
    ASSERT_EQ(Page(), 1);
    EXPECT_TRUE(Password().HasFocus());
    Password().SetText(c.password);
    Confirmation().SetText(c.confirmation);
    assistant_->PushButton1_Action();  // "Next Step..."
    EXPECT_EQ(Message().Text(), c.message);
    EXPECT_EQ(Page(), c.page);
    if (c.page == 1) {
      EXPECT_EQ(Confirmation().HasFocus(), c.focus == kConfirmation);
      EXPECT_EQ(Password().Text(), c.password) << "a refused entry keeps what was typed";
      // A refused entry leaves the stored password empty.
      EXPECT_EQ(app_->PDActivePreferences.parentPassword, "");
    } else {
      // Only the hash is kept; the fields are emptied.
      EXPECT_TRUE(pf::PasswordHash::IsHash(app_->PDActivePreferences.parentPassword));
      // The stored hash accepts the lowercase form, so the check ignores letter case.
      EXPECT_TRUE(app_->CheckParentPassword("tulip7"));
      EXPECT_EQ(Password().Text(), "");
      EXPECT_EQ(Confirmation().Text(), "");
    }
  }
}

// Centred in front of what the screen shows of the main window: the test screen is smaller than
// the main window, as a netbook's is, and the assistant stands on it all the same.
TEST_F(FirstStart, StandsCentredInFrontOfTheMainWindowOnTheScreen) {
  const pd::backgroundWindow& main = Window();
  EXPECT_EQ(assistant_->Width(), 635);
  EXPECT_EQ(assistant_->Height(), 423);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // seen is the part of the main window that lies on the screen. For a seen area of 1024x600 at
  // the origin, the assistant is expected near Left (1024-635)/2=194 and Top (600-423)/2=88.
  const QRect seen = QRect(main.Left(), main.Top(), main.Width(), main.Height()) & screen;
  ASSERT_FALSE(seen.isEmpty());
  // Left and Top answer for the inside of the window; its frame may shift it a little.
  const int frameAllowance = 30;
  EXPECT_NEAR(assistant_->Left(), seen.x() + (seen.width() - 635) / 2, frameAllowance);
  EXPECT_NEAR(assistant_->Top(), seen.y() + (seen.height() - 423) / 2, frameAllowance);
  // The whole 635x423 box must lie on the screen, even though the main window does not fit on it.
  EXPECT_TRUE(screen.contains(QRect(assistant_->Left(), assistant_->Top(), 635, 423)));
}

TEST_F(FirstStart, EachPressClearsTheEarlierMessage) {
  assistant_->PushButton2_Action();
  Password().SetText("Tulip7");
  Confirmation().SetText("Other1");
  // A mismatch message appears first; the next press with an empty confirmation must replace it.
  assistant_->PushButton1_Action();
  ASSERT_EQ(Message().Text(), pd::firstStartWindow::kMismatch);
  Confirmation().SetText("");
  assistant_->PushButton1_Action();
  EXPECT_EQ(Message().Text(), pd::firstStartWindow::kNoConfirmation);
}

TEST_F(FirstStart, TheFieldsHideTheEntryAndTakeTwentyLettersOrDigits) {
  assistant_->PushButton2_Action();
  for (fw::EditField* field : {&Password(), &Confirmation()}) {
    field->SetFocus();
    EXPECT_TRUE(field->Password());
    // Only letters and digits are kept, up to twenty. Dropping the space and "!" leaves
    // "abc1234567890123456789", which is cut to "abc12345678901234567".
    testing_support::TypeText("a b!c1234567890123456789");
    EXPECT_EQ(field->Text(), "abc12345678901234567");
  }
}

TEST_F(FirstStart, AGoodPairOpensTheSettingsWithTheFirstRunDefaultsAndWritesNothing) {
  assistant_->PushButton2_Action();
  Password().SetText("Tulip7");
  Confirmation().SetText("Tulip7");
  assistant_->PushButton1_Action();
  ASSERT_EQ(Page(), 2);
  // Closes the assistant, shows main panel page 18 with the first-run defaults, and clears
  // firstStart.
  assistant_->PushButton5_Action();  // "View Parent Settings..."

  EXPECT_TRUE(assistant_->IsClosed());
  EXPECT_EQ(MainPanel().Value(), 18);
  EXPECT_FALSE(app_->firstStart);
  // The first-run defaults: these boxes are on, while speech hints and enhanced security are off.
  for (const char* on :
       {"writeCheckbox", "drawCheckbox", "PaintCheckbox", "MusicCheckbox", "gamesCheckbox",
        "calculatorCheckbox", "dictionaryCheckbox", "flashcardsCheckbox", "printingCheckbox",
        "cameraCheckbox", "UseKidFriendlyCursorCheckbox", "soundCheckbox", "useStandardSecurityCheckbox"}) {
    EXPECT_TRUE(SettingsMember<fw::CheckBox>(on).Value()) << on;
  }
  EXPECT_FALSE(SettingsMember<fw::CheckBox>("speechHintsCheckbox").Value());
  EXPECT_FALSE(SettingsMember<fw::CheckBox>("UseEnhancedSecurityCheckbox").Value());
  EXPECT_EQ(SettingsMember<fw::EditField>("parentPasswordText").Text(), "");
  EXPECT_EQ(SettingsMember<fw::StaticText>("helpfulTipText").Text(), "Helpful Tip:");
  struct stat st;
  // stat fails because no preferences file exists before Save.
  EXPECT_NE(stat(PrefsPath().c_str(), &st), 0) << "nothing is written until Save";

  // Save with the field left empty keeps the password chosen in the assistant.
  ASSERT_TRUE(Settings().SavePrefs());
  // The uppercase form passes, so the saved password still ignores letter case.
  EXPECT_TRUE(app_->CheckParentPassword("TULIP7"));
  EXPECT_EQ(stat(PrefsPath().c_str(), &st), 0);
}

}  // namespace
