// The parents' quit panel on the real main window: the password decides between the quit
// timer and the red line, for both protected buttons; Return and Escape press Quit and Cancel.
#include <gtest/gtest.h>

#include "framework/EditField.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "framework/Timer.h"
#include "parental/parentQuitWindow.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

// Runs the real main window as a running desk. The quit panel's own controls are looked up by the
// dotted name "parentQuitWindow1.name".
class QuitPanelTest : public testing_support::MainWindowFixture {
 protected:
  QuitPanelTest() : MainWindowFixture(testing_support::MainWindowOptions::RunningDesk()) {}
  pd::parentQuitWindow& QuitPanel() { return Control<pd::parentQuitWindow>("parentQuitWindow1"); }
  template <class T>
  T& QuitMember(const std::string& name) {
    return Member<T>("parentQuitWindow1." + name);
  }
  // The main window's quit timer. These tests take Mode 1 as started and 0 as stopped.
  fw::Timer& QuitTimer() { return Control<fw::Timer>("QuitTimer"); }

  // What the parents button does: page 17, focus into the field.
  void OpenPanel() {
    // Sets the main panel to the quit panel's page (17) and puts focus in the password field.
    MainPanel().SetValue(pd::PageNumber(pd::ActivityPage::kQuitPanel));
    Field().SetFocus();
  }
  fw::EditField& Field() { return QuitMember<fw::EditField>("parentPassLoginText"); }
  fw::StaticText& Incorrect() { return QuitMember<fw::StaticText>("incorrectText"); }

  // The stored password: the hash of a chosen one, or the plain text of an older file.
  void Store(const char* password, bool plainOldFile) {
    // An old file holds the password unhashed in the record. Otherwise SetParentPassword stores
    // the hash and must succeed.
    if (plainOldFile) {
      app_->PDActivePreferences.parentPassword = password;
    } else {
      ASSERT_TRUE(app_->SetParentPassword(password));
    }
  }
};

struct PasswordCase {
  const char* name;
  const char* stored;
  bool plainOldFile;
  const char* typed;
  bool accepted;
};

// Letter case is ignored for both hashed and plain stored passwords. A longer entry fails. An
// empty entry fails against a set password but passes when an old file's stored password is empty.
const PasswordCase kPasswordCases[] = {
    {"same", "Tulip7", false, "Tulip7", true},
    {"other letter case", "Tulip7", false, "tULIP7", true},
    {"wrong", "Tulip7", false, "Tulip8", false},
    {"empty", "Tulip7", false, "", false},
    {"longer", "Tulip7", false, "Tulip77", false},
    {"old plain-text file, same", "Tulip7", true, "Tulip7", true},
    {"old plain-text file, other case", "Tulip7", true, "TULIP7", true},
    {"old plain-text file, wrong", "Tulip7", true, "Tulip", false},
    {"old file with an empty password, empty entry", "", true, "", true},
};

TEST_F(QuitPanelTest, QuitStartsTheQuitTimerOnlyForTheParentPassword) {
  for (const PasswordCase& c : kPasswordCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Store(c.stored, c.plainOldFile);
    OpenPanel();
    Field().SetText(c.typed);
    QuitPanel().PushButton1_Action();
    // An accepted Quit starts the timer and leaves the typed text in the field. A refused one
    // shows the red line and empties the field, keeping focus there. The page stays 17 either way.
    EXPECT_EQ(QuitTimer().Mode(), c.accepted ? 1 : 0);
    EXPECT_EQ(Incorrect().Visible(), !c.accepted);
    EXPECT_EQ(Field().Text(), c.accepted ? c.typed : "");
    if (!c.accepted) {
      EXPECT_TRUE(Field().HasFocus());
      EXPECT_EQ(Incorrect().Text(), "Sorry, the password you entered is incorrect.");
    }
    EXPECT_EQ(MainPanel().Value(), 17);
  }
}

// This button never starts the timer and always empties the field. An accepted password moves to
// page 18 with the settings loaded.
TEST_F(QuitPanelTest, ParentPreferencesOpensTheSettingsOnlyForTheParentPassword) {
  for (const PasswordCase& c : kPasswordCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Store(c.stored, c.plainOldFile);
    app_->PDActivePreferences.childName = "Hi Sam";
    OpenPanel();
    Field().SetText(c.typed);
    QuitPanel().PushButton3_Action();
    EXPECT_EQ(QuitTimer().Mode(), 0);
    EXPECT_EQ(Field().Text(), "");
    EXPECT_EQ(Incorrect().Visible(), !c.accepted);
    EXPECT_EQ(MainPanel().Value(), c.accepted ? 18 : 17);
    if (c.accepted) {
      // Loaded from the record, a tip drawn, the standard arrow.
      EXPECT_EQ(SettingsMember<fw::EditField>("childNameText").Text(), "Hi Sam");
      // InStr counts from 1, so 1 means the text begins with "Helpful Tip: ". The next line checks
      // that a tip follows the title.
      EXPECT_EQ(fw::InStr(SettingsMember<fw::StaticText>("helpfulTipText").Text(), "Helpful Tip: "), 1);
      EXPECT_NE(SettingsMember<fw::StaticText>("helpfulTipText").Text(), "Helpful Tip:");
      EXPECT_TRUE(StandardPointer());
    } else {
      EXPECT_TRUE(Field().HasFocus());
    }
  }
}

TEST_F(QuitPanelTest, TheRedLineStaysAfterCancelAndACorrectPassword) {
  Store("Tulip7", false);
  OpenPanel();
  Field().SetText("nope");
  QuitPanel().PushButton1_Action();
  ASSERT_TRUE(Incorrect().Visible());
  // Cancel returns to page 0 and empties the field without checking the password.
  QuitPanel().PushButton2_Action();  // Cancel: home, field emptied, no password test
  EXPECT_EQ(MainPanel().Value(), 0);
  EXPECT_EQ(Field().Text(), "");
  OpenPanel();
  EXPECT_TRUE(Incorrect().Visible());
  Field().SetText("Tulip7");
  QuitPanel().PushButton3_Action();
  EXPECT_EQ(MainPanel().Value(), 18);
  // Nothing in Cancel or a correct password hides the red line once shown.
  EXPECT_TRUE(Incorrect().Visible());
}

TEST_F(QuitPanelTest, ReturnPressesQuitAndEscapePressesCancel) {
  Store("Tulip7", false);
  OpenPanel();
  ASSERT_TRUE(Field().HasFocus());
  testing_support::TypeText("Tulip7");
  EXPECT_EQ(Field().Text(), "Tulip7");
  // Return presses Quit. The timer is stopped afterwards so the Escape half starts from Mode 0.
  testing_support::PressReturn();
  EXPECT_EQ(QuitTimer().Mode(), 1);
  QuitTimer().SetMode(0);

  OpenPanel();
  Field().SetText("");
  testing_support::TypeText("Tulip");
  // Escape presses Cancel: page 0, the field emptied and the timer left stopped.
  testing_support::PressEscape();
  EXPECT_EQ(MainPanel().Value(), 0);
  EXPECT_EQ(Field().Text(), "");
  EXPECT_EQ(QuitTimer().Mode(), 0);
}

TEST_F(QuitPanelTest, TheFieldHidesTheEntryAndTakesTwentyLettersOrDigits) {
  OpenPanel();
  EXPECT_TRUE(Field().Password());
  // Only letters and digits are kept, up to twenty. Dropping "-", " " and "_" leaves
  // "abcd1234567890123456789XYZ", which is cut to "abcd1234567890123456".
  testing_support::TypeText("ab-c d_1234567890123456789XYZ");
  EXPECT_EQ(Field().Text(), "abcd1234567890123456");
}

}  // namespace
