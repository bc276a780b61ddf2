/*
 * Builds and runs the parents' settings panel. CreateControls makes the controls from the layout
 * rows, binds their events through the handler table, and hands the update page's controls to an
 * UpdateCheckPage. The check boxes and the two text fields hold a working copy of
 * App::PDActivePreferences: LoadAllSettings fills them and SavePrefs copies them back, and both
 * walk the same kSwitches pairs of control and record field. Hovering a control puts its sentence
 * from HelpSentence into the help line, and leaving it restores the standing text. Choosing a row
 * of the section list turns parentPanel to that row's page, and choosing "Program Updates" also
 * starts a version check.
 */
#include "parental/parentSettingsWindow.h"

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "app/ProgramInfo.h"
#include "framework/Application.h"
#include "framework/ChasingArrows.h"
#include "framework/CheckBox.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/Random.h"
#include "framework/ShowURL.h"
#include "framework/Slider.h"
#include "framework/Speech.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Text.h"
#include "framework/Timer.h"
#include "layout/HandlerTable.h"
#include "layout/MemberLookup.h"
#include "parental/LockNotice.h"
#include "parental/MacPADVersionCheckSocket.h"
#include "parental/ParentalTexts.h"
#include "parental/UpdateCheckPage.h"
#include "parental/UpdateServer.h"
#include "parental/parentSettingsWindowRows.h"
#include "platform/screen/OverlayWindow.h"
#include "platform/sound/SoundVolume.h"

namespace pd {
namespace {

// Built once, on the first call, and passed to CreateRows in CreateControls. Each entry pairs a
// control and one of its events with the handler named control_Event, for example writeCheckbox
// and MouseEnter with writeCheckbox_MouseEnter. The rows in parentSettingsWindowRows list the
// events of each control.
const HandlerTable<parentSettingsWindow>& Handlers() {
  using W = parentSettingsWindow;
  static const HandlerTable<W> table = {
      PD_HANDLER(W, parentPanel, Open),
      PD_HANDLER(W, writeCheckbox, MouseEnter),
      PD_HANDLER(W, writeCheckbox, MouseExit),
      PD_HANDLER(W, writeCheckbox, Open),
      PD_HANDLER(W, drawCheckbox, MouseEnter),
      PD_HANDLER(W, drawCheckbox, MouseExit),
      PD_HANDLER(W, drawCheckbox, Open),
      PD_HANDLER(W, PaintCheckbox, MouseEnter),
      PD_HANDLER(W, PaintCheckbox, MouseExit),
      PD_HANDLER(W, PaintCheckbox, Open),
      PD_HANDLER(W, MusicCheckbox, MouseEnter),
      PD_HANDLER(W, MusicCheckbox, MouseExit),
      PD_HANDLER(W, MusicCheckbox, Open),
      PD_HANDLER(W, gamesCheckbox, MouseEnter),
      PD_HANDLER(W, gamesCheckbox, MouseExit),
      PD_HANDLER(W, gamesCheckbox, Open),
      PD_HANDLER(W, parentPasswordText, MouseEnter),
      PD_HANDLER(W, parentPasswordText, MouseExit),
      PD_HANDLER(W, parentPasswordText, Open),
      PD_HANDLER(W, saveBut, MouseEnter),
      PD_HANDLER(W, saveBut, MouseExit),
      PD_HANDLER(W, saveBut, Action),
      PD_HANDLER(W, printingCheckbox, MouseEnter),
      PD_HANDLER(W, printingCheckbox, MouseExit),
      PD_HANDLER(W, printingCheckbox, Open),
      PD_HANDLER(W, soundCheckbox, Open),
      PD_HANDLER(W, soundCheckbox, Action),
      PD_HANDLER(W, soundCheckbox, MouseEnter),
      PD_HANDLER(W, soundCheckbox, MouseExit),
      PD_HANDLER(W, calculatorCheckbox, MouseEnter),
      PD_HANDLER(W, calculatorCheckbox, MouseExit),
      PD_HANDLER(W, calculatorCheckbox, Open),
      PD_HANDLER(W, dictionaryCheckbox, MouseEnter),
      PD_HANDLER(W, dictionaryCheckbox, MouseExit),
      PD_HANDLER(W, dictionaryCheckbox, Open),
      PD_HANDLER(W, childNameText, MouseEnter),
      PD_HANDLER(W, childNameText, MouseExit),
      PD_HANDLER(W, childNameText, Open),
      PD_HANDLER(W, ListBox1, MouseEnter),
      PD_HANDLER(W, ListBox1, MouseExit),
      PD_HANDLER(W, ListBox1, Change),
      PD_HANDLER(W, quitBut, MouseEnter),
      PD_HANDLER(W, quitBut, MouseExit),
      PD_HANDLER(W, quitBut, Action),
      PD_HANDLER(W, speechHintsCheckbox, MouseExit),
      PD_HANDLER(W, speechHintsCheckbox, MouseEnter),
      PD_HANDLER(W, speechHintsCheckbox, Open),
      PD_HANDLER(W, speechHintsCheckbox, Action),
      PD_HANDLER(W, flashcardsCheckbox, MouseEnter),
      PD_HANDLER(W, flashcardsCheckbox, MouseExit),
      PD_HANDLER(W, flashcardsCheckbox, Open),
      PD_HANDLER(W, versionSocket, Finished),
      PD_HANDLER(W, ReleaseNotesField, MouseEnter),
      PD_HANDLER(W, ReleaseNotesField, MouseExit),
      PD_HANDLER(W, StaticText11, Open),
      PD_HANDLER(W, downloadUpdateBut, MouseEnter),
      PD_HANDLER(W, downloadUpdateBut, MouseExit),
      PD_HANDLER(W, downloadUpdateBut, Action),
      PD_HANDLER(W, soundVolumeSlider, Open),
      PD_HANDLER(W, soundVolumeSlider, MouseEnter),
      PD_HANDLER(W, soundVolumeSlider, MouseExit),
      PD_HANDLER(W, soundVolumeSlider, ValueChanged),
      PD_HANDLER(W, testVolumeBut, MouseExit),
      PD_HANDLER(W, testVolumeBut, MouseEnter),
      PD_HANDLER(W, testVolumeBut, Action),
      PD_HANDLER(W, helpfulTipText, Open),
      PD_HANDLER(W, HelpButtonCanvas1, Action),
      PD_HANDLER(W, StaticText21, MouseExit),
      PD_HANDLER(W, StaticText21, MouseDown),
      PD_HANDLER(W, StaticText21, MouseEnter),
      PD_HANDLER(W, useStandardSecurityCheckbox, MouseDown),
      PD_HANDLER(W, UseKidFriendlyCursorCheckbox, Open),
      PD_HANDLER(W, UseEnhancedSecurityCheckbox, MouseDown),
      PD_HANDLER(W, UseEnhancedSecurityCheckbox, Open),
      PD_HANDLER(W, cameraCheckbox, MouseEnter),
      PD_HANDLER(W, cameraCheckbox, MouseExit),
      PD_HANDLER(W, StaticText27, Open),
      PD_HANDLER(W, StaticText34, Open),
  };
  return table;
}

// Gives the version shown as current and sent to the update check. It is App::appVersion when an
// App exists and that string is not empty, else the built-in ProgramInfo::kVersion. The returned
// reference points at one of those two strings.
const fw::String& RunningVersion() {
  const App* app = App::Instance();
  return app != nullptr && !app->appVersion.empty() ? app->appVersion : ProgramInfo::kVersion;
}

// The check boxes and the record fields they show, in the order LoadAllSettings sets them,
// with their first-run defaults.
struct Switch {
  const char* control;
  // A pointer to a bool member of PDPreferences. prefs.*field reads or writes that member: for the
  // first entry, prefs.*field is prefs.calculatorEnabled.
  bool PDPreferences::*field;
  // The value the box takes while App::firstStart is set, used in place of the record's value.
  bool firstRun;
};
// LoadAllSettings and SavePrefs both loop over this table, so a box added here is loaded and saved
// alike. Each control string must be the name of a row in parentSettingsWindowRows so that Member
// can find it.
constexpr Switch kSwitches[] = {
    {"calculatorCheckbox", &PDPreferences::calculatorEnabled, true},
    {"dictionaryCheckbox", &PDPreferences::dictionaryEnabled, true},
    {"drawCheckbox", &PDPreferences::drawEnabled, true},
    {"flashcardsCheckbox", &PDPreferences::flashcardsEnabled, true},
    {"gamesCheckbox", &PDPreferences::gamesEnabled, true},
    {"MusicCheckbox", &PDPreferences::musicEnabled, true},
    {"PaintCheckbox", &PDPreferences::paintEnabled, true},
    {"writeCheckbox", &PDPreferences::writeEnabled, true},
    {"printingCheckbox", &PDPreferences::allowPrinting, true},
    {"cameraCheckbox", &PDPreferences::cameraEnabled, true},
    {"UseKidFriendlyCursorCheckbox", &PDPreferences::KidFriendlyCursor, true},
    {"speechHintsCheckbox", &PDPreferences::speechHints, false},
    {"soundCheckbox", &PDPreferences::soundEnabled, true},
    {"useStandardSecurityCheckbox", &PDPreferences::UseStandardSecurity, true},
    {"UseEnhancedSecurityCheckbox", &PDPreferences::UseEnhancedSecurity, false},
};

}  // namespace

// The entries follow the list's top-to-bottom order, the same as ListBox1's InitialValue. The page
// numbers are not in that order: "Fun Stuff", the fourth row, shows page 7, and "Security Options"
// shows page 4. Page 0, the welcome page, belongs to no row.
const parentSettingsWindow::Section parentSettingsWindow::kSections[7] = {
    {"Password", 1},         {"Welcome Message", 2}, {"Enabled Features", 3}, {"Fun Stuff", 7},
    {"Security Options", 4}, {"Program Updates", 5}, {"About Pippadoon", 6},
};

// Tip n is tips[n - 1]; for example, n = 3 gives the Welcome Message tip. Any n outside 1 to
// kTipCount, such as 0, 9 or a negative number, gives "" and never reads outside the array.
const char* parentSettingsWindow::Tip(int n) {
  static const char* const tips[kTipCount] = {
      "Helpful Tip: For extra security, change your Parent Password every few months.",
      "Helpful Tip: Younger children will find the \"Speech Hints\" feature very handy. You can turn it "
      "on/off "
      "in the \"Fun Stuff\" section.",
      "Helpful Tip: Change the \"Welcome Message\" to greet your children with a friendly message that "
      "appears "
      "on Pippadoon's main screen.",
      "Helpful Tip: You can easily keep Pippadoon up-to-date by going to the \"Program Updates\" section. If "
      "an update is available, we recommend that you download it.",
      "Helpful Tip: Younger children may enjoy printing MANY copies of everything...which can use up your "
      "paper and printer ink. You may want to turn off \"Allow Printing\" in the \"Enabled Features\" "
      "section.",
      "Helpful Tip: You should choose a Parent Password that your children don't know. This helps ensure "
      "that "
      "Pippadoon stays kid-safe and keeps them confined to only the features that you allow.",
      "Helpful Tip: If you have a web/video camera attached to your computer (Including an Apple iSight on "
      "the "
      "Macintosh), the \"Allow Camera\" option in the \"Enabled Features\" section will let them take "
      "pictures "
      "and paint on them.",
      "Helpful Tip: If you'd like to restrict access to any part of Pippadoon, it's easy to pick and choose "
      "which features your child can access in the \"Enabled Features\" section.",
  };
  return n >= 1 && n <= kTipCount ? tips[n - 1] : "";
}

// Compares the name with each entry in turn and returns the first match. A name not in the list,
// such as "StaticText21", gives "", so ShowHelpOf with that name leaves the help line empty.
const char* parentSettingsWindow::HelpSentence(const fw::String& control) {
  static const std::pair<const char*, const char*> sentences[] = {
      {"writeCheckbox", "Allow or disallow the Writing section."},
      {"drawCheckbox", "Allow or disallow the Drawing section."},
      {"PaintCheckbox", "Allow or disallow the Painting section."},
      {"MusicCheckbox", "Allow or disallow the Music section."},
      {"gamesCheckbox", "Allow or disallow the Games."},
      {"flashcardsCheckbox", "Allow or disallow the Flashcard Quiz section."},
      {"calculatorCheckbox", "Allow or disallow the Calculator."},
      {"dictionaryCheckbox", "Allow or disallow the Dictionary."},
      {"printingCheckbox",
       "Allow your children to print their projects. Turn off to make sure they can't print anything without "
       "your permission."},
      {"cameraCheckbox",
       "If you have a compatible video camera connected, it can be used to take pictures in the Paint "
       "section."},
      {"parentPasswordText",
       "Choose a parent password and type it here. You'll need to remember this word, and make sure you keep "
       "it a secret from your children."},
      {"childNameText", "Customize the words that are shown when you startup Pippadoon."},
      {"speechHintsCheckbox",
       "Your computer will talk to you by reading aloud as you move the mouse over an activity."},
      {"soundVolumeSlider", "Adjust the sound volume."},
      {"testVolumeBut", "Test the sound volume."},
      {"ReleaseNotesField", "If any new features are available, they are listed here."},
      {"downloadUpdateBut",
       "If you're using an older version, you can easily download the newest version of Pippadoon."},
      {"ListBox1", "Choose a section from this list to edit your parental settings."},
      {"saveBut",
       "When you're done, click this button to save your parental settings and return to Pippadoon."},
      {"quitBut",
       "Quit Pippadoon now. You can also quit Pippadoon quickly by holding down the \"Control\" key, and "
       "clicking on the \"Parents\" button in the main Pippadoon window."},
  };
  for (const auto& [name, sentence] : sentences) {
    if (control == name) return sentence;
  }
  return "";
}

parentSettingsWindow::parentSettingsWindow() = default;
parentSettingsWindow::~parentSettingsWindow() = default;

const fw::ClassInfo& parentSettingsWindow::Class() {
  static const fw::ClassInfo info("parentSettingsWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

// The panel is a fixed 643 by 440. The layout's rightmost edges (Save at 563 + 70, GroupBox3 at 10
// + 623, both 633) and its lowest (the buttons at 400 + 20 = 420) stay inside that size.
void parentSettingsWindow::Layout() {
  SetWidth(643);
  SetHeight(440);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
  SetEraseBackground(true);
}

void parentSettingsWindow::CreateControls() {
  // The rows must exist before the Member lookups below, which find controls by name among them.
  // updatePage_ is set only here, and the handlers that forward to it dereference it without a
  // check.
  CreateRows(*this, parentSettingsWindowRows(), Handlers());
  // UpdateCheckPage receives the page-5 controls in this order: current version, newest version,
  // status line, release notes, progress arrows and download button. It also receives the socket,
  // whose Finished code comes back through versionSocket_Finished.
  updatePage_ = std::make_unique<UpdateCheckPage>(
      UpdateCheckPage::Controls{
          Member<fw::StaticText>(*this, "StaticText11"), Member<fw::StaticText>(*this, "VersionText"),
          Member<fw::StaticText>(*this, "checkingText"), Member<fw::EditField>(*this, "ReleaseNotesField"),
          Member<fw::ChasingArrows>(*this, "ProgressIndicator"),
          Member<fw::PushButton>(*this, "downloadUpdateBut")},
      Member<MacPADVersionCheckSocket>(*this, "versionSocket"));
}

// ---- Methods.

void parentSettingsWindow::ShowNormalCursor() {
  App* app = App::Instance();
  fw::SystemCursors& cursors = fw::System::Cursors();
  // When the kid-friendly cursor is on and its overlay window exists, the overlay is hidden and
  // the follower stopped before the system cursor is shown again. Without an App, only the system
  // cursor is shown.
  if (app != nullptr && app->PDActivePreferences.KidFriendlyCursor && app->cursOverlayWindow != nullptr) {
    app->cursOverlayWindow->Hide();
    MainWindowLink::StopCursorFollower();
    cursors.Show();
    app->SetMouseCursor(cursors.StandardPointer());
  }
  if (app != nullptr) app->SetMouseCursor(cursors.StandardPointer());
  cursors.Show();
}

void parentSettingsWindow::LoadAllSettings(const fw::String&) {
  // Built from the three numbers; for example, 2, 0 and 5 give "Version 2.0.5".
  Member<fw::StaticText>(*this, "VersionStaticText")
      .SetText("Version " + std::to_string(ProgramInfo::kMajorVersion) + "." +
               std::to_string(ProgramInfo::kMinorVersion) + "." + std::to_string(ProgramInfo::kBugVersion));
  auto& lockNote = Member<fw::StaticText>(*this, "waylandNoteStaticText");
  lockNote.SetText(LockNotice::SecurityNote());
  // The note's text decides whether it shows, so an empty note keeps the label hidden.
  lockNote.SetVisible(!lockNote.Text().empty());
  App* app = App::Instance();
  // Without an App, the version and the note are still set, but every other control keeps its
  // layout value.
  if (app == nullptr) return;
  const PDPreferences& prefs = app->PDActivePreferences;
  const bool firstRun = app->firstStart;
  // Setting a check box from code runs no behaviour of the panel (its Action handlers are empty).
  for (const Switch& s : kSwitches) {
    // On a first run, speechHintsCheckbox is unticked and calculatorCheckbox is ticked whatever
    // the record holds. Otherwise each box mirrors its record field.
    Member<fw::CheckBox>(*this, s.control).SetValue(firstRun ? s.firstRun : prefs.*(s.field));
  }
  // A first run shows an empty welcome field rather than the layout's "Welcome to Pippadoon!".
  Member<fw::EditField>(*this, "childNameText").SetText(firstRun ? fw::String() : prefs.childName);
  // The stored password is never shown: an empty field keeps it at Save.
  Member<fw::EditField>(*this, "parentPasswordText").SetText("");
  // Cleared only after the controls are filled, so a later LoadAllSettings in the same run reads
  // the record instead of the defaults.
  if (firstRun) app->firstStart = false;
}

void parentSettingsWindow::RefreshHelpfulTip() {
  App* app = App::Instance();
  if (app == nullptr || app->randGlobal == nullptr) return;
  // InRange(1, kTipCount) picks the tip number. Without an App or randGlobal, the label keeps its
  // current text.
  Member<fw::StaticText>(*this, "helpfulTipText").SetText(Tip(app->randGlobal->InRange(1, kTipCount)));
}

bool parentSettingsWindow::SavePrefs() {
  App* app = App::Instance();
  if (app == nullptr) return false;
  auto& passwordField = Member<fw::EditField>(*this, "parentPasswordText");
  const fw::String typed = passwordField.Text();
  // An empty field keeps the stored password. Text that trims to nothing, such as "   ", is
  // refused before anything in the record changes.
  if (!typed.empty() && fw::Trim(typed).empty()) {
    SetHelpLine(kSpacesOnlyPassword);
    return false;
  }
  PDPreferences& prefs = app->PDActivePreferences;
  prefs.childName = Member<fw::EditField>(*this, "childNameText").Text();
  // The password is set through App::SetParentPassword before the switches are copied. A false
  // return stops the save with kSaveFailed and the page unchanged.
  if (!typed.empty() && !app->SetParentPassword(typed)) {
    SetHelpLine(kSaveFailed);
    return false;
  }
  // Each box's value goes into its record field through the same kSwitches pairs that
  // LoadAllSettings read from.
  for (const Switch& s : kSwitches) prefs.*(s.field) = Member<fw::CheckBox>(*this, s.control).Value();
  // savePrefs writes the preferences file. Only when it succeeds is the field cleared, the
  // settings applied and the home page shown.
  if (!app->savePrefs()) {
    SetHelpLine(kSaveFailed);
    return false;
  }
  // Emptied so the typed password is not still on screen the next time the panel opens.
  passwordField.SetText("");
  ShowStandingHelp();  // a message of an earlier refused save is over
  app->enablePrefSettings();
  app->ShowCustomMouseCursor();
  MainWindowLink::ShowPage(ActivityPage::kHome);
  return true;
}

// ---- Handlers.

void parentSettingsWindow::parentPanel_Open() {
  // Opening always starts on page 0, the welcome page that holds the helpful tip.
  Member<fw::PagePanel>(*this, "parentPanel").SetValue(0);
}

void parentSettingsWindow::ListBox1_Change() {
  const fw::String row = Member<fw::Listbox>(*this, "ListBox1").Text();
  auto& pages = Member<fw::PagePanel>(*this, "parentPanel");
  // Empty row text, as when no row is selected, returns to page 0.
  if (row.empty()) {
    pages.SetValue(0);
    return;
  }
  // Matches the row text against each section. For example, "Program Updates" gives page 5, which
  // is kUpdatesPage, so a check starts before the page turns, and every such choice starts a new
  // one. Text that matches no section leaves the page as it is.
  for (const Section& section : kSections) {
    if (!fw::TextEquals(row, section.row)) continue;
    if (section.page == kUpdatesPage)
      updatePage_->StartCheck(UpdateServer::VersionFileURL(), RunningVersion());
    pages.SetValue(section.page);
    return;
  }
}

void parentSettingsWindow::saveBut_Action() {
  // The result is not needed here, because SavePrefs reports a failure in the help line itself.
  SavePrefs();
}

void parentSettingsWindow::quitBut_Action() {
  // The program ends after this handler has returned; nothing is saved.
  MainWindowLink::RequestQuit();
}

void parentSettingsWindow::soundVolumeSlider_ValueChanged() {
  // Maps the slider's 0 to 100 onto 0.0 to 1.0; for example, the layout's starting 30 gives 0.3.
  // LiveScroll in the layout sends changes while the slider moves.
  pf::SetSoundVolumeMBS(Member<fw::Slider>(*this, "soundVolumeSlider").Value() / 100.0);
}

void parentSettingsWindow::testVolumeBut_Action() {
  fw::Speak(kTestSentence, true);
}

bool parentSettingsWindow::useStandardSecurityCheckbox_MouseDown(int, int) {
  // Clicking either security box shows the note that changes apply at the next start, and nothing
  // in this file hides it again.
  Member<fw::StaticText>(*this, "changesTakeEffectStaticText").SetVisible(true);
  return false;
}

bool parentSettingsWindow::UseEnhancedSecurityCheckbox_MouseDown(int, int) {
  Member<fw::StaticText>(*this, "changesTakeEffectStaticText").SetVisible(true);
  return false;
}

void parentSettingsWindow::OpenSupportSite() {
  fw::ShowURL(kSupportURL);
}

void parentSettingsWindow::HelpButtonCanvas1_Action() {
  OpenSupportSite();
}

// The link text opens the same support site as the help button.
bool parentSettingsWindow::StaticText21_MouseDown(int, int) {
  OpenSupportSite();
  return false;
}

void parentSettingsWindow::StaticText21_MouseEnter() {
  auto& link = Member<fw::StaticText>(*this, "StaticText21");
  // Red while the mouse is over the link. On exit it returns to 0, 0, 255, the blue the layout
  // gives it.
  link.SetTextColor(fw::Color(255, 0, 0));
  link.SetMouseCursor(fw::System::Cursors().FingerPointer());
}

void parentSettingsWindow::StaticText21_MouseExit() {
  auto& link = Member<fw::StaticText>(*this, "StaticText21");
  link.SetTextColor(fw::Color(0, 0, 255));
  link.SetMouseCursor(fw::System::Cursors().StandardPointer());
}

void parentSettingsWindow::parentPasswordText_MouseEnter() {
  // Kept apart from the PD_HOVER_HELP family because the field also switches the cursor to a
  // finger, and its exit handler restores the arrow.
  Member<fw::EditField>(*this, "parentPasswordText").SetMouseCursor(fw::System::Cursors().FingerPointer());
  ShowHelpOf("parentPasswordText");
}

void parentSettingsWindow::parentPasswordText_MouseExit() {
  Member<fw::EditField>(*this, "parentPasswordText").SetMouseCursor(fw::System::Cursors().StandardPointer());
  ShowStandingHelp();
}

void parentSettingsWindow::StaticText11_Open() {
  // Fills the current-version label with RunningVersion when it opens.
  updatePage_->ShowCurrentVersion(RunningVersion());
}

void parentSettingsWindow::versionSocket_Finished(int32_t code) {
  // The socket's result code is passed on unchanged to the update page.
  updatePage_->Finished(code);
}

void parentSettingsWindow::downloadUpdateBut_Action() {
  updatePage_->DownloadPressed();
}

void parentSettingsWindow::ShowHelpOf(const char* control) {
  SetHelpLine(HelpSentence(control));
}

void parentSettingsWindow::ShowStandingHelp() {
  // kStandingHelp is also the help line's text in the layout, so this returns the line to its
  // first state.
  SetHelpLine(kStandingHelp);
}

void parentSettingsWindow::SetHelpLine(const fw::String& text) {
  Member<fw::StaticText>(*this, "helpText").SetText(text);
}

}  // namespace pd
