// The parents' settings panel on the real main window: loading, saving through a real
// preferences file, the password rules, the section list, tips, volume, the help line and the
// controls that open the support site.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "fakes/RecordingSpeechOutput.h"
#include "framework/ChasingArrows.h"
#include "framework/CheckBox.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/Listbox.h"
#include "framework/Random.h"
#include "framework/ShowURL.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "parental/HelpButtonCanvas.h"
#include "parental/LockNotice.h"
#include "parental/ParentalTexts.h"
#include "parental/parentSettingsWindow.h"
#include "platform/lock/PasswordHash.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using Prefs = pd::PDPreferences;

// The check boxes and the record fields they show.
struct SwitchRow {
  const char* control;
  bool Prefs::*field;
  bool firstRun;
};
const SwitchRow kSwitchRows[] = {
    {"writeCheckbox", &Prefs::writeEnabled, true},
    {"drawCheckbox", &Prefs::drawEnabled, true},
    {"PaintCheckbox", &Prefs::paintEnabled, true},
    {"MusicCheckbox", &Prefs::musicEnabled, true},
    {"gamesCheckbox", &Prefs::gamesEnabled, true},
    {"calculatorCheckbox", &Prefs::calculatorEnabled, true},
    {"dictionaryCheckbox", &Prefs::dictionaryEnabled, true},
    {"flashcardsCheckbox", &Prefs::flashcardsEnabled, true},
    {"printingCheckbox", &Prefs::allowPrinting, true},
    {"cameraCheckbox", &Prefs::cameraEnabled, true},
    {"soundCheckbox", &Prefs::soundEnabled, true},
    {"speechHintsCheckbox", &Prefs::speechHints, false},
    {"UseKidFriendlyCursorCheckbox", &Prefs::KidFriendlyCursor, true},
    {"useStandardSecurityCheckbox", &Prefs::UseStandardSecurity, true},
    {"UseEnhancedSecurityCheckbox", &Prefs::UseEnhancedSecurity, false},
};

class SettingsPanel : public testing_support::MainWindowFixture {
 protected:
  SettingsPanel() : MainWindowFixture(testing_support::MainWindowOptions::RunningDesk()) {}

  void TearDown() override {
    fw::SetUrlOpenerForTesting({});
    MainWindowFixture::TearDown();  // takes back the recording speech output too
  }

  fw::CheckBox& Box(const char* name) { return SettingsMember<fw::CheckBox>(name); }
  fw::EditField& Password() { return SettingsMember<fw::EditField>("parentPasswordText"); }
  fw::EditField& Welcome() { return SettingsMember<fw::EditField>("childNameText"); }
  fw::StaticText& HelpLine() { return SettingsMember<fw::StaticText>("helpText"); }
  fw::PagePanel& Pages() { return SettingsMember<fw::PagePanel>("parentPanel"); }

  // What opening the settings from the quit panel does before a Save.
  void Open() {
    Settings().LoadAllSettings("");
    MainPanel().SetValue(18);
  }

  std::vector<std::string> FileLines() const {
    std::ifstream in(PrefsPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool FileExists() const {
    struct stat st;
    return stat(PrefsPath().c_str(), &st) == 0;
  }
};

TEST_F(SettingsPanel, FirstStartShowsTheFirstRunDefaultsOnceAndNeverThePassword) {
  ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
  app_->firstStart = true;
  Settings().LoadAllSettings("Tulip7");
  for (const SwitchRow& s : kSwitchRows) EXPECT_EQ(Box(s.control).Value(), s.firstRun) << s.control;
  EXPECT_EQ(Welcome().Text(), "");
  EXPECT_EQ(Password().Text(), "");
  EXPECT_FALSE(app_->firstStart);
  EXPECT_EQ(SettingsMember<fw::StaticText>("VersionStaticText").Text(), "Version 2.1.0");
  // The record is untouched: the defaults reach it only at Save.
  EXPECT_FALSE(app_->PDActivePreferences.writeEnabled);
  EXPECT_FALSE(FileExists());
}

TEST_F(SettingsPanel, LoadingCopiesTheRecordIntoTheControls) {
  // Two records that differ in every switch, so each control must follow its own field.
  for (bool odd : {false, true}) {
    SCOPED_TRACE(odd ? "odd switches on" : "even switches on");
    Prefs& p = app_->PDActivePreferences;
    bool on = odd;
    for (const SwitchRow& s : kSwitchRows) {
      p.*(s.field) = on;
      on = !on;
    }
    p.childName = odd ? "Hello Kim" : "";
    ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
    Password().SetText("leftover");
    Settings().LoadAllSettings("ignored");
    for (const SwitchRow& s : kSwitchRows) EXPECT_EQ(Box(s.control).Value(), p.*(s.field)) << s.control;
    EXPECT_EQ(Welcome().Text(), p.childName);
    EXPECT_EQ(Password().Text(), "");
  }
}

TEST_F(SettingsPanel, SaveWritesTheFileAppliesTheSettingsAndGoesHome) {
  ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
  app_->PDActivePreferences.startupAutomatically = true;
  Open();
  bool on = true;
  for (const SwitchRow& s : kSwitchRows) {
    Box(s.control).SetValue(on);
    on = !on;
  }
  Box("UseKidFriendlyCursorCheckbox").SetValue(false);
  Welcome().SetText("Hi Sam");
  Password().SetText("Daisy9");
  ASSERT_TRUE(Settings().SavePrefs());

  EXPECT_EQ(MainPanel().Value(), 0);
  EXPECT_EQ(Password().Text(), "") << "the new password is not kept in the field";
  const Prefs& p = app_->PDActivePreferences;
  for (const SwitchRow& s : kSwitchRows) EXPECT_EQ(p.*(s.field), Box(s.control).Value()) << s.control;
  EXPECT_TRUE(p.startupAutomatically) << "no control: kept as it was";
  EXPECT_TRUE(app_->CheckParentPassword("DAISY9"));
  EXPECT_FALSE(app_->CheckParentPassword("Tulip7"));

  // The file: 18 lines, the password only as its hash, readable by the user alone.
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "Hi Sam");
  EXPECT_TRUE(pf::PasswordHash::IsHash(lines[1]));
  EXPECT_EQ(lines[1].find("Daisy9"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(PrefsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::vector<fw::String> asRead(lines.begin(), lines.end());
  const Prefs reread = pd::PreferencesFile::Parse(asRead);
  for (const SwitchRow& s : kSwitchRows) EXPECT_EQ(reread.*(s.field), p.*(s.field)) << s.control;

  // Applied: the launchers follow the switches, the welcome line, the standard arrow.
  EXPECT_EQ(Window().Find<fw::RectControl>("writeButCanvas")->Enabled(), p.writeEnabled);
  EXPECT_EQ(Window().Find<fw::RectControl>("drawButCanvas")->Enabled(), p.drawEnabled);
  EXPECT_EQ(Window().Find<fw::RectControl>("printButCanvas")->Enabled(), p.allowPrinting);
  EXPECT_EQ(Window().Find<fw::StaticText>("welcomeText")->Text(), "Hi Sam");
  EXPECT_TRUE(StandardPointer());
  EXPECT_EQ(overlays_->Count("new"), 0);
}

TEST_F(SettingsPanel, SaveWithTheKidFriendlyCursorBringsTheBigCursorBack) {
  Open();
  Box("UseKidFriendlyCursorCheckbox").SetValue(true);
  ASSERT_TRUE(Settings().SavePrefs());
  EXPECT_EQ(overlays_->Count("new"), 1);
  EXPECT_TRUE(Window().Find<fw::Timer>("Timer1")->IsRunning());

  // Opening the settings again puts it away and shows the standard arrow.
  Settings().ShowNormalCursor();
  EXPECT_FALSE(Window().Find<fw::Timer>("Timer1")->IsRunning());
  EXPECT_TRUE(StandardPointer());
  EXPECT_GE(overlays_->Count("hide"), 1);
}

TEST_F(SettingsPanel, ThePasswordFieldDecidesWhetherThePasswordChanges) {
  struct Case {
    const char* name;
    const char* typed;
    bool saved;
    const char* passes;  // what the quit panel accepts afterwards
    const char* helpLine;
  };
  const Case cases[] = {
      {"empty field keeps the password", "", true, "Tulip7", pd::parentSettingsWindow::kStandingHelp},
      {"text sets a new one", "Rose3", true, "rose3", pd::parentSettingsWindow::kStandingHelp},
      {"spaces only are refused", "   ", false, "Tulip7", pd::parentSettingsWindow::kSpacesOnlyPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::remove(PrefsPath().c_str());
    ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
    Open();
    Welcome().SetText("Changed");
    Password().SetText(c.typed);
    EXPECT_EQ(Settings().SavePrefs(), c.saved);
    EXPECT_TRUE(app_->CheckParentPassword(c.passes));
    EXPECT_EQ(HelpLine().Text(), c.helpLine);
    EXPECT_EQ(MainPanel().Value(), c.saved ? 0 : 18);
    EXPECT_EQ(FileExists(), c.saved);
    EXPECT_EQ(app_->PDActivePreferences.childName, c.saved ? "Changed" : "")
        << "a refused save changes nothing";
  }
}

// The new password is asked once, so the parent must see what was typed: two entries that
// differ in one letter look different in the field. What was typed and saved is then the one
// the quit panel takes.
TEST_F(SettingsPanel, ANewPasswordShowsAsTypedAndIsTheOneTheQuitPanelTakes) {
  ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
  Open();
  Pages().SetValue(1);  // the "Password" section
  QWidget* field = testing_support::WidgetOf(Password());
  // The field's red text, apart from the caret and the frame.
  const auto redText = [field] {
    const QImage shot = field->grab().toImage();
    std::vector<bool> red;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        red.push_back(c.red() > 160 && c.green() < 120 && c.blue() < 120);
      }
    }
    return red;
  };
  Password().SetFocus();
  testing_support::TypeText("Daisu9");
  EXPECT_EQ(Password().Text(), "Daisu9");
  const std::vector<bool> slip = redText();
  Password().SetText("");
  testing_support::TypeText("Daisy9");
  EXPECT_EQ(Password().Text(), "Daisy9");
  EXPECT_NE(redText(), slip) << "a slip of one letter must show in the field";

  fw::RectControl& save = SettingsMember<fw::RectControl>("saveBut");
  testing_support::Click(Window(), Settings().Left() + save.Left() + save.Width() / 2,
                         Settings().Top() + save.Top() + save.Height() / 2);
  ASSERT_EQ(MainPanel().Value(), 0);

  // The quit panel, as the parents button opens it: the old password no longer quits, the
  // one typed in the settings does.
  auto& quitField = Member<fw::EditField>("parentQuitWindow1.parentPassLoginText");
  auto& quitTimer = Control<fw::Timer>("QuitTimer");
  for (const char* typed : {"Tulip7", "Daisu9", "Daisy9"}) {
    SCOPED_TRACE(typed);
    MainPanel().SetValue(pd::PageNumber(pd::ActivityPage::kQuitPanel));
    quitField.SetFocus();
    testing_support::TypeText(typed);
    testing_support::PressReturn();
    EXPECT_EQ(quitTimer.Mode(), fw::String(typed) == "Daisy9" ? 1 : 0);
  }
}

TEST_F(SettingsPanel, AFailedSaveIsReportedAndStaysOnTheSettings) {
  ASSERT_TRUE(app_->SetParentPassword("Tulip7"));
  app_->prefFileLocation = fw::FolderItem::FromPath((scratch_.Path() / "missing" / "prefs").string());
  Open();
  Box("writeCheckbox").SetValue(false);
  Welcome().SetText("Hi Sam");
  EXPECT_FALSE(Settings().SavePrefs());
  EXPECT_EQ(HelpLine().Text(), pd::parentSettingsWindow::kSaveFailed);
  EXPECT_EQ(MainPanel().Value(), 18);
  EXPECT_EQ(FileLines().size(), 0u);
  // Not applied: the launchers and the welcome line stay as they were.
  EXPECT_TRUE(Window().Find<fw::RectControl>("writeButCanvas")->Enabled());
  EXPECT_NE(Window().Find<fw::StaticText>("welcomeText")->Text(), "Hi Sam");

  // Once the file can be written, Save goes through and the message is gone.
  app_->prefFileLocation = fw::FolderItem::FromPath(PrefsPath());
  EXPECT_TRUE(Settings().SavePrefs());
  EXPECT_EQ(HelpLine().Text(), pd::parentSettingsWindow::kStandingHelp);
  EXPECT_EQ(MainPanel().Value(), 0);
  EXPECT_FALSE(Window().Find<fw::RectControl>("writeButCanvas")->Enabled());
}

TEST_F(SettingsPanel, TheSectionListChoosesThePage) {
  struct Case {
    int row;
    int page;
  };
  // Rows top to bottom; -1 is no selection. "Fun Stuff", the fourth row, shows the last page.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {4, 4}, {6, 6}, {-1, 0}, {5, 5}};
  auto& list = SettingsMember<fw::Listbox>("ListBox1");
  ASSERT_EQ(list.ListCount(), 7);
  const char* rows[] = {"Password",         "Welcome Message", "Enabled Features", "Fun Stuff",
                        "Security Options", "Program Updates", "About Pippadoon"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list.List(i), rows[i]);
  EXPECT_EQ(Pages().Value(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    list.SetListIndex(c.row);
    EXPECT_EQ(Pages().Value(), c.page);
  }
  // Choosing "Program Updates" starts a check at once.
  EXPECT_TRUE(SettingsMember<fw::StaticText>("checkingText").Visible());
  EXPECT_TRUE(SettingsMember<fw::ChasingArrows>("ProgressIndicator").Visible());
}

TEST_F(SettingsPanel, TipsAreDrawnWithTheSharedRandomGenerator) {
  EXPECT_EQ(SettingsMember<fw::StaticText>("helpfulTipText").Text(), "Helpful Tip:");
  app_->randGlobal = std::make_shared<fw::Random>(1234);
  fw::Random same(1234);
  std::vector<bool> seen(pd::parentSettingsWindow::kTipCount + 1, false);
  for (int i = 0; i < 200; ++i) {
    Settings().RefreshHelpfulTip();
    const int n = same.InRange(1, pd::parentSettingsWindow::kTipCount);
    ASSERT_EQ(SettingsMember<fw::StaticText>("helpfulTipText").Text(), pd::parentSettingsWindow::Tip(n));
    seen[n] = true;
  }
  for (int n = 1; n <= pd::parentSettingsWindow::kTipCount; ++n) EXPECT_TRUE(seen[n]) << n;
}

TEST_F(SettingsPanel, TheVolumeSliderSetsTheOutputVolume) {
  auto& slider = SettingsMember<fw::Slider>("soundVolumeSlider");
  EXPECT_EQ(slider.Value(), 30);
  for (int value : {0, 100, 55, 30}) slider.SetValue(value);
  EXPECT_EQ(volume_->Volumes(), (std::vector<double>{0.0, 1.0, 0.55, 0.3}));

  auto speech = std::make_shared<fw::RecordingSpeechOutput>();
  fw::SpeechOutput::Install(speech);
  SettingsMember<fw::RectControl>("testVolumeBut").RaiseEvent<void>("Action");
  EXPECT_EQ(speech->Requests(),
            (std::vector<fw::RecordingSpeechOutput::Request>{{"Pippa doon is so much fun.", true}}));
}

TEST_F(SettingsPanel, TheHelpLineExplainsTheControlUnderTheMouse) {
  const char* controls[] = {"writeCheckbox",
                            "drawCheckbox",
                            "PaintCheckbox",
                            "MusicCheckbox",
                            "gamesCheckbox",
                            "flashcardsCheckbox",
                            "calculatorCheckbox",
                            "dictionaryCheckbox",
                            "printingCheckbox",
                            "cameraCheckbox",
                            "parentPasswordText",
                            "childNameText",
                            "speechHintsCheckbox",
                            "soundVolumeSlider",
                            "testVolumeBut",
                            "ReleaseNotesField",
                            "downloadUpdateBut",
                            "ListBox1",
                            "saveBut",
                            "quitBut"};
  EXPECT_EQ(HelpLine().Text(), "Move the mouse over any option for more information.");
  for (const char* name : controls) {
    SCOPED_TRACE(name);
    fw::Object* control = Settings().Lookup(name);
    ASSERT_NE(control, nullptr);
    control->RaiseEvent<void>("MouseEnter");
    EXPECT_EQ(HelpLine().Text(), pd::parentSettingsWindow::HelpSentence(name));
    EXPECT_NE(HelpLine().Text(), "");
    control->RaiseEvent<void>("MouseExit");
    EXPECT_EQ(HelpLine().Text(), "Move the mouse over any option for more information.");
  }
  EXPECT_EQ(pd::parentSettingsWindow::HelpSentence("writeCheckbox"),
            std::string("Allow or disallow the Writing section."));

  // The password field's cursor is the pointing hand while the mouse is over it.
  Password().RaiseEvent<void>("MouseEnter");
  EXPECT_EQ(Password().GetMouseCursor()->StandardShape(), fw::MouseCursor::Standard::FingerPointer);
  Password().RaiseEvent<void>("MouseExit");
  EXPECT_EQ(Password().GetMouseCursor()->StandardShape(), fw::MouseCursor::Standard::Arrow);

  // The web link turns red under the mouse and leaves the help line alone; the hidden sound
  // box has no hover effect.
  auto& link = SettingsMember<fw::StaticText>("StaticText21");
  link.RaiseEvent<void>("MouseEnter");
  EXPECT_EQ(link.TextColor(), fw::Color(255, 0, 0));
  EXPECT_EQ(HelpLine().Text(), "Move the mouse over any option for more information.");
  link.RaiseEvent<void>("MouseExit");
  EXPECT_EQ(link.TextColor(), fw::Color(0, 0, 255));
  Box("soundCheckbox").RaiseEvent<void>("MouseEnter");
  EXPECT_EQ(HelpLine().Text(), "Move the mouse over any option for more information.");
}

TEST_F(SettingsPanel, SecurityNoteAndSupportSite) {
  for (const char* box : {"useStandardSecurityCheckbox", "UseEnhancedSecurityCheckbox"}) {
    SCOPED_TRACE(box);
    TearDown();
    SetUp();
    auto& shown = SettingsMember<fw::StaticText>("changesTakeEffectStaticText");
    EXPECT_FALSE(shown.Visible());
    EXPECT_FALSE(Box(box).RaiseEvent<bool>("MouseDown", 3, 3)) << "the box then behaves as usual";
    EXPECT_TRUE(shown.Visible());
    EXPECT_EQ(shown.Text(), "Changes will take effect the next time you start Pippadoon");
  }

  std::vector<fw::String> opened;
  fw::SetUrlOpenerForTesting([&](const fw::String& url) { opened.push_back(url); });
  SettingsMember<pd::HelpButtonCanvas>("HelpButtonCanvas1").RaiseEvent<void>("Action");
  EXPECT_FALSE(SettingsMember<fw::StaticText>("StaticText21").RaiseEvent<bool>("MouseDown", 1, 1));
  EXPECT_EQ(opened, (std::vector<fw::String>{pd::kSupportURL, pd::kSupportURL}));
}

// Where the lock cannot hold fully (a Wayland session; windows of another toolkit platform than
// xcb) the "Security Options" page says so under its options; where it holds whole the note does
// not show. It shows on that page only, clear of the page's other controls, each opening of the
// settings asking the session anew, and every text it can show fits its control: wrapped to the
// control's width, its lines need no more than the control's height.
TEST_F(SettingsPanel, SecurityPageNotesWhereTheLockCannotHoldFully) {
  auto& note = SettingsMember<fw::StaticText>("waylandNoteStaticText");
  auto& list = SettingsMember<fw::Listbox>("ListBox1");
  struct Case {
    bool wayland;
    const char* platform;
    bool shown;
  };
  const Case cases[] = {{true, "xcb", true},      {false, "xcb", false},   {true, "wayland", true},
                        {false, "xcb", false},    {true, "wayland-egl", true}, {false, "offscreen", true},
                        {true, "xcb", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wayland ? "Wayland" : "X11") + " session, platform " + c.platform);
    session_->AnswerWayland(c.wayland);
    session_->AnswerPlatform(c.platform);
    Open();
    list.SetListIndex(4);  // "Security Options"
    ASSERT_EQ(Pages().Value(), 4);
    EXPECT_EQ(note.IsShown(), c.shown);
    EXPECT_EQ(note.Text(), pd::LockNotice::SecurityNote(c.wayland, c.platform));
    if (c.shown) {
      const QWidget* label = testing_support::WidgetOf(note);
      ASSERT_NE(label, nullptr);
      EXPECT_LE(label->heightForWidth(note.Width()), note.Height()) << "the note's lines need more room: " << note.Text();
      EXPECT_GT(label->heightForWidth(note.Width()), 0);
    }
    list.SetListIndex(3);  // "Fun Stuff": another page
    EXPECT_FALSE(note.IsShown());
  }
  const QRect noteArea(note.Left(), note.Top(), note.Width(), note.Height());
  for (const char* other :
       {"StaticText17", "useStandardSecurityCheckbox", "StaticText25", "UseEnhancedSecurityCheckbox",
        "StaticText27", "changesTakeEffectStaticText", "StaticText26"}) {
    const auto& control = SettingsMember<fw::RectControl>(other);
    EXPECT_FALSE(noteArea.intersects(QRect(control.Left(), control.Top(), control.Width(), control.Height())))
        << other;
  }
}

TEST_F(SettingsPanel, QuitAsksNoPasswordAndSavesNothing) {
  app_->PDActivePreferences.writeEnabled = true;
  Open();
  Box("writeCheckbox").SetValue(false);
  SettingsMember<fw::RectControl>("quitBut").RaiseEvent<void>("Action");
  EXPECT_EQ(Control<fw::Timer>("QuitTimer").Mode(), 1);
  EXPECT_FALSE(FileExists());
  EXPECT_TRUE(app_->PDActivePreferences.writeEnabled);
}

}  // namespace
