// The parents' settings panel on activity page 18 of the main window (parentSettingsWindow1):
// a section list on the left chooses one of the eight pages of parentPanel on the right; a
// framed help line explains the option under the mouse; "Quit Pippadoon", the help button and
// "Save" stand below it.
//
// The controls are the panel's working copy of the settings: LoadAllSettings fills them from
// App::PDActivePreferences (or with the first-run defaults), SavePrefs copies them back,
// writes the preferences file and applies them. The stored parent password (only its hash is
// kept) is never shown: its field starts empty; Save with the field empty keeps the password,
// with text sets a new one through App::SetParentPassword. The field shows what the parent
// types, not bullets: the password is asked once, so a slip must be visible before Save; its
// text never leaves the field (EditField::Secret), so no selection of it is pasted elsewhere. A
// password of spaces only and a failed save are reported in the help line, and the panel
// stays where it is. Where the lock cannot hold fully (a Wayland session, or windows that are
// not X11 windows) the "Security Options" page adds a note saying so (LockNotice).
#pragma once

#include <memory>

#include "framework/ContainerControl.h"

namespace pd {

class UpdateCheckPage;

// A control whose help sentence shows in the help line while the mouse is over it.
#define PD_HOVER_HELP(control)  \
  void control##_MouseEnter() { \
    ShowHelpOf(#control);       \
  }                             \
  void control##_MouseExit() {  \
    ShowStandingHelp();         \
  }
// An Open event the layout binds and that changes nothing: the control keeps its design value.
#define PD_OPEN_DOES_NOTHING(control) \
  void control##_Open() {}

class parentSettingsWindow : public fw::ContainerControl {
 public:
  parentSettingsWindow();
  ~parentSettingsWindow() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // ---- Texts.
  static constexpr const char* kStandingHelp = "Move the mouse over any option for more information.";
  static constexpr const char* kSpacesOnlyPassword = "Please enter a Parent Password before saving.";
  static constexpr const char* kSaveFailed =
      "Sorry, Pippadoon could not save your settings. Please try again.";
  static constexpr const char* kTestSentence = "Pippa doon is so much fun.";
  static constexpr const char* kSecurityNote = "Changes will take effect the next time you start Pippadoon";
  static constexpr int kTipCount = 8;
  // Tip n, 1 to 8.
  static const char* Tip(int n);
  // The help sentence of a control of the hover family; "" for any other name.
  static const char* HelpSentence(const fw::String& control);
  // The rows of the section list, top to bottom, and the page each shows.
  struct Section {
    const char* row;
    int page;
  };
  static const Section kSections[7];
  static constexpr int kUpdatesPage = 5;  // page of parentPanel

  // ---- Methods.
  // Takes the big cursor away and shows the standard arrow (no panel of its own needed).
  static void ShowNormalCursor();
  // Fills the controls: with the first-run defaults while App::firstStart is set (and ends
  // the first-run state), else from App::PDActivePreferences. The password field is left
  // empty either way; `password` is not shown. Shows the lock's note when there is one.
  void LoadAllSettings(const fw::String& password);
  // Shows one of the eight tips, drawn with App::randGlobal.
  void RefreshHelpfulTip();
  // Save: stores the controls in the record, writes the file, applies the settings and goes
  // home. False (with a message in the help line, the page unchanged) when it could not.
  bool SavePrefs();

  // ---- Handlers bound by the layout.
  void parentPanel_Open();
  void ListBox1_Change();
  void saveBut_Action();
  void quitBut_Action();
  void soundVolumeSlider_ValueChanged();
  void testVolumeBut_Action();
  bool useStandardSecurityCheckbox_MouseDown(int x, int y);
  bool UseEnhancedSecurityCheckbox_MouseDown(int x, int y);
  void HelpButtonCanvas1_Action();
  bool StaticText21_MouseDown(int x, int y);
  void StaticText21_MouseEnter();
  void StaticText21_MouseExit();
  void parentPasswordText_MouseEnter();
  void parentPasswordText_MouseExit();
  void soundCheckbox_MouseEnter() {}
  void soundCheckbox_MouseExit() {}
  void soundCheckbox_Action() {}
  void speechHintsCheckbox_Action() {}
  void StaticText11_Open();
  void versionSocket_Finished(int32_t code);
  void downloadUpdateBut_Action();

  PD_HOVER_HELP(writeCheckbox)
  PD_HOVER_HELP(drawCheckbox)
  PD_HOVER_HELP(PaintCheckbox)
  PD_HOVER_HELP(MusicCheckbox)
  PD_HOVER_HELP(gamesCheckbox)
  PD_HOVER_HELP(flashcardsCheckbox)
  PD_HOVER_HELP(calculatorCheckbox)
  PD_HOVER_HELP(dictionaryCheckbox)
  PD_HOVER_HELP(printingCheckbox)
  PD_HOVER_HELP(cameraCheckbox)
  PD_HOVER_HELP(childNameText)
  PD_HOVER_HELP(speechHintsCheckbox)
  PD_HOVER_HELP(soundVolumeSlider)
  PD_HOVER_HELP(testVolumeBut)
  PD_HOVER_HELP(ReleaseNotesField)
  PD_HOVER_HELP(downloadUpdateBut)
  PD_HOVER_HELP(ListBox1)
  PD_HOVER_HELP(saveBut)
  PD_HOVER_HELP(quitBut)

  PD_OPEN_DOES_NOTHING(writeCheckbox)
  PD_OPEN_DOES_NOTHING(drawCheckbox)
  PD_OPEN_DOES_NOTHING(PaintCheckbox)
  PD_OPEN_DOES_NOTHING(MusicCheckbox)
  PD_OPEN_DOES_NOTHING(gamesCheckbox)
  PD_OPEN_DOES_NOTHING(printingCheckbox)
  PD_OPEN_DOES_NOTHING(calculatorCheckbox)
  PD_OPEN_DOES_NOTHING(dictionaryCheckbox)
  PD_OPEN_DOES_NOTHING(flashcardsCheckbox)
  PD_OPEN_DOES_NOTHING(soundCheckbox)
  PD_OPEN_DOES_NOTHING(speechHintsCheckbox)
  PD_OPEN_DOES_NOTHING(UseKidFriendlyCursorCheckbox)
  PD_OPEN_DOES_NOTHING(UseEnhancedSecurityCheckbox)
  PD_OPEN_DOES_NOTHING(parentPasswordText)
  PD_OPEN_DOES_NOTHING(childNameText)
  PD_OPEN_DOES_NOTHING(soundVolumeSlider)
  PD_OPEN_DOES_NOTHING(helpfulTipText)
  PD_OPEN_DOES_NOTHING(StaticText27)
  PD_OPEN_DOES_NOTHING(StaticText34)

  void Event_Open() override {}

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void ShowHelpOf(const char* control);
  void ShowStandingHelp();
  void SetHelpLine(const fw::String& text);
  void OpenSupportSite();
  std::unique_ptr<UpdateCheckPage> updatePage_;
};

#undef PD_HOVER_HELP
#undef PD_OPEN_DOES_NOTHING

}  // namespace pd
