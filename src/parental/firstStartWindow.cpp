/*
 * Lays out and runs the three-page first-run assistant. Rows describes every control as a layout
 * row on one page of startupPanel, Handlers maps each row event to a member, and CreateControls
 * hands both to CreateRows. The buttons move the panel forward: PushButton2 goes from page 0 to 1,
 * PushButton1 from 1 to 2 once both password fields agree and App has stored the password, and
 * PushButton5 hands over to the parents' settings and closes the window. Handlers reach controls
 * by name through Member, so each name used there must match its row's name.
 */
#include "parental/firstStartWindow.h"

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "framework/DesignerRecord.h"
#include "framework/EditField.h"
#include "framework/PagePanel.h"
#include "framework/RecordBuilder.h"
#include "framework/SingleInstance.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "layout/HandlerTable.h"
#include "parental/ParentalTexts.h"
#include "parental/parentSettingsWindow.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// The text colour of most labels; PasswordField also uses it as the fields' background.
constexpr uint32_t kWhite = 0xFFFFFF;
// Used instead of kWhite only by the "Step 2 of 3" and "Step 3 of 3" labels.
constexpr uint32_t kAlmostWhite = 0xFFFFFE;

// A control on page `page` of startupPanel.
LayoutRow On(int pos, int page, const char* name, const char* cls, int l, int t, int w, int h,
             std::vector<LayoutItem> items, std::vector<fw::String> events = {}) {
  // Callers pass the page number that startupPanel's Value uses (0 to 2), and the row stores it
  // one higher: On(20, 2, ...) writes .page = 3. Every control made here has startupPanel as its
  // parent.
  return {.pos = pos,
          .name = name,
          .className = cls,
          .parent = "startupPanel",
          .page = page + 1,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .items = std::move(items),
          .events = std::move(events)};
}

// The font, size and bold items go in front of the caller's items, so Comic(14, true, {Text})
// yields TextFont, TextSize, Bold, then Text.
std::vector<LayoutItem> Comic(int size, bool bold, std::vector<LayoutItem> items) {
  items.insert(items.begin(), {Str("TextFont", "Comic Sans MS"), Int("TextSize", size), Bool("Bold", bold)});
  return items;
}

// Both password fields: the typed characters are hidden, at most twenty letters or digits.
std::vector<LayoutItem> PasswordField() {
  // Red bold System text on a white background with a focus ring; both password fields share this
  // look and mask and differ only in position.
  return {Str("TextFont", "System"),  Int("TextSize", 14),      Bool("Bold", true),
          Bool("Border", true),       Bool("Password", true),   Bool("UseFocusRing", true),
          Rgb("TextColor", 0xFF0000), Rgb("BackColor", kWhite), Str("Mask", kPasswordMask)};
}

// Twenty-one rows, one for each position from 1 to 21. In the long texts \r breaks a line, and
// \r\r leaves an empty line between paragraphs.
std::vector<LayoutRow> Rows() {
  const char* textA =
      "Pippadoon provides your children with many fun and educational activities, while keeping them "
      "confined "
      "to a safe environment on your computer.\r\rThis not only helps protect them from potentially "
      "unsuitable "
      "material (Like the Internet, E-Mail, and Chat), but also keeps your own files and data safely "
      "inaccessible to them.\r\rYou can easily customize the features that your kids have access to by using "
      "a "
      "special password-protected \"Parent Settings\" area. Please choose a password that you'd like to use "
      "for "
      "this, and type it below...";
  const char* textB =
      "It looks like this is your first time using Pippadoon on this computer, so we'll walk you through a "
      "few "
      "quick steps to help get you started.";
  const char* textC =
      "The lock button is located near the top-right corner of Pippadoon.\r(Shown to the left)\r\r\rYou're "
      "almost finished.\rPlease review your Parent Settings to customize Pippadoon's featues, or just keep "
      "the "
      "default settings. They can be changed at any time.";
  const char* textD =
      "Easily access your Parent Settings or quit Pippadoon at any time by clicking on the lock button...";
  // On takes no picture, so the two canvases get theirs afterwards. Canvas2 sits at left 20 on
  // page 2, left of StaticText6 at 365, which is the "(Shown to the left)" of textC.
  LayoutRow lockScreen = On(20, 2, "Canvas2", "Canvas", 20, 100, 333, 258, {});
  lockScreen.picture = "firstStartParentLockScreen";
  LayoutRow welcome = On(21, 0, "Canvas1", "Canvas", 8, 169, 619, 206, {});
  welcome.picture = "welcomeScreen1Bk";
  // Unlike every row made by On, startupPanel has no parent or page; PanelCount 3 gives the pages
  // 0 to 2 that the SetValue calls use, and Value 0 opens on the greeting.
  return {
      {.pos = 1,
       .name = "startupPanel",
       .className = "PagePanel",
       .left = 1,
       .top = 1,
       .width = 633,
       .height = 421,
       .items = {Int("PanelCount", 3), Int("Value", 0)}},
      On(2, 1, "PushButton1", "PushButton", 261, 369, 112, 27,
         {Str("Caption", "Next Step..."), Bool("Default", true)}, {"Action"}),
      On(3, 1, "StaticText1", "StaticText", 20, 45, 595, 187,
         Comic(14, false, {Str("Text", textA), Bool("MultiLine", true), Rgb("TextColor", kWhite)})),
      On(4, 1, "parentPasswordText", "EditField", 287, 243, 182, 22, PasswordField()),
      On(5, 1, "StaticText2", "StaticText", 88, 244, 187, 22,
         Comic(14, true, {Str("Text", "Parent Password:"), Int("TextAlign", 2), Rgb("TextColor", kWhite)})),
      On(6, 0, "StaticText3", "StaticText", 20, 45, 595, 48,
         Comic(14, false, {Str("Text", textB), Bool("MultiLine", true), Rgb("TextColor", kWhite)})),
      On(7, 0, "PushButton2", "PushButton", 261, 105, 112, 27,
         {Str("Caption", "Let's Go..."), Bool("Default", true)}, {"Action"}),
      On(8, 0, "StaticText4", "StaticText", 509, 12, 106, 20,
         Comic(12, true, {Str("Text", "Step 1 of 3"), Int("TextAlign", 2), Rgb("TextColor", kWhite)})),
      On(9, 1, "StaticText5", "StaticText", 515, 12, 100, 20,
         Comic(12, true, {Str("Text", "Step 2 of 3"), Int("TextAlign", 2), Rgb("TextColor", kAlmostWhite)})),
      On(10, 0, "StaticText7", "StaticText", 20, 12, 282, 24,
         Comic(16, true, {Str("Text", "Welcome To Pippadoon!"), Rgb("TextColor", kWhite)})),
      On(11, 1, "StaticText8", "StaticText", 20, 12, 282, 24,
         Comic(16, true, {Str("Text", "Your Parent Password"), Rgb("TextColor", kWhite)})),
      On(12, 2, "StaticText6", "StaticText", 365, 100, 250, 219,
         Comic(14, false, {Str("Text", textC), Bool("MultiLine", true), Rgb("TextColor", kWhite)})),
      // Labels show "&" literally, so the stored double ampersand is shown as one.
      On(13, 2, "StaticText9", "StaticText", 20, 12, 416, 24,
         Comic(16, true, {Str("Text", "Parent Settings & Quitting"), Rgb("TextColor", kWhite)})),
      On(14, 2, "StaticText10", "StaticText", 509, 12, 106, 20,
         Comic(12, true, {Str("Text", "Step 3 of 3"), Int("TextAlign", 2), Rgb("TextColor", kAlmostWhite)})),
      On(15, 2, "PushButton5", "PushButton", 401, 331, 178, 27,
         {Str("Caption", "View Parent Settings..."), Bool("Default", true)}, {"Action"}),
      On(16, 1, "parentPassConfirmStaticText", "EditField", 287, 277, 182, 22, PasswordField()),
      On(17, 1, "StaticText14", "StaticText", 88, 278, 187, 22,
         Comic(14, false, {Str("Text", "Confirm Password:"), Int("TextAlign", 2), Rgb("TextColor", kWhite)})),
      On(18, 1, "Panel1ErrorStaticText", "StaticText", 20, 312, 595, 45,
         Comic(13, true,
               {Str("Text", "Message"), Bool("MultiLine", true), Int("TextAlign", 1),
                Rgb("TextColor", 0xFFFFC4)}),
         {"Open"}),
      On(19, 2, "StaticText17", "StaticText", 20, 45, 595, 43,
         Comic(14, false, {Str("Text", textD), Bool("MultiLine", true), Rgb("TextColor", kWhite)})),
      lockScreen,
      welcome,
  };
}

// Built once, on the first call, with one entry for each event listed in Rows: three Action events
// and one Open.
const HandlerTable<firstStartWindow>& Handlers() {
  static const HandlerTable<firstStartWindow> table = {
      PD_HANDLER(firstStartWindow, PushButton1, Action),
      PD_HANDLER(firstStartWindow, PushButton2, Action),
      PD_HANDLER(firstStartWindow, PushButton5, Action),
      PD_HANDLER(firstStartWindow, Panel1ErrorStaticText, Open),
  };
  return table;
}

}  // namespace

// The class record names firstStartWindow with fw::Window as its base; CreateRows puts this name
// into its binding error message.
const fw::ClassInfo& firstStartWindow::Class() {
  static const fw::ClassInfo info("firstStartWindow", &fw::Window::Class(), {}, {});
  return info;
}

// Every call returns the same window, through fw::SingleInstance.
firstStartWindow& firstStartWindow::Get() {
  return fw::SingleInstance<firstStartWindow>::Get();
}

void firstStartWindow::Layout() {
  // The window is 635 by 423, and startupPanel sits at 1,1 with a size of 633 by 421, so a
  // one-pixel edge of the 0x669966 background shows on every side (1 + 633 + 1 = 635).
  fw::DesignerRecord::Apply(*this, fw::RecordBuilder(Class())
                                       .Str("Title", "Pippadoon Setup Assistant")
                                       .Int("Width", 635)
                                       .Int("Height", 423)
                                       .Bool("Resizeable", false)
                                       .Int("MinWidth", 64)
                                       .Int("MinHeight", 64)
                                       .Int("MaxWidth", 32000)
                                       .Int("MaxHeight", 32000)
                                       .Bool("LiveResize", false)
                                       .Int("Frame", 1)
                                       .Int("Placement", 0)
                                       .Bool("HasBackColor", true)
                                       .Col("BackColor", fw::Color::FromHex(0x669966))
                                       .Bool("CloseButton", false)
                                       .Bool("MinimizeButton", false)
                                       .Bool("MaximizeButton", false)
                                       .Bool("FullScreen", false)
                                       .Bool("MenuBarVisible", false)
                                       .Bool("Composite", false)
                                       .Bool("Visible", true)
                                       .Str("BalloonHelp", "")
                                       .Bytes());
  // The framework's default placement leaves a window at its Left and Top, the screen's
  // corner here. The assistant is a dialog of the main window (itself centred on the screen):
  // it stands centred in front of it, where the parent is looking.
  MainWindowLink::CentreInFront(*this);
}

// A row event missing from Handlers makes CreateRows throw while the controls are built.
void firstStartWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

// Replaces the row's placeholder "Message" with kTip when the label opens; the tip stays until
// PushButton1 clears it or writes an error.
void firstStartWindow::Panel1ErrorStaticText_Open() {
  Member<fw::StaticText>(*this, "Panel1ErrorStaticText").SetText(kTip);
}

// Turns from the greeting to the password page and puts the cursor in the first password field.
void firstStartWindow::PushButton2_Action() {
  Member<fw::PagePanel>(*this, "startupPanel").SetValue(1);
  Member<fw::EditField>(*this, "parentPasswordText").SetFocus();
}

// Checks the entries in a fixed order and stops at the first failure, leaving its message in
// Panel1ErrorStaticText; only when every check passes does the panel turn to page 2.
void firstStartWindow::PushButton1_Action() {
  auto& message = Member<fw::StaticText>(*this, "Panel1ErrorStaticText");
  auto& password = Member<fw::EditField>(*this, "parentPasswordText");
  auto& confirmation = Member<fw::EditField>(*this, "parentPassConfirmStaticText");
  // Clearing first keeps the tip or an earlier error from standing beside a new outcome; on
  // success the line stays empty.
  message.SetText("");
  // Trim only decides whether a field is blank, so a field of spaces counts as empty; the
  // untrimmed text is what gets compared and stored.
  if (fw::Trim(password.Text()).empty()) {
    message.SetText(kNoPassword);
    return;
  }
  // Only this failure moves the focus, to the still-empty confirmation field.
  if (fw::Trim(confirmation.Text()).empty()) {
    message.SetText(kNoConfirmation);
    confirmation.SetFocus();
    return;
  }
  // On a mismatch both fields keep their text so the parent can recheck them.
  if (!fw::TextEquals(password.Text(), confirmation.Text())) {
    message.SetText(kMismatch);
    return;
  }
  // A missing App and a refused store show the same kNotStored message, and the fields keep their
  // text for another try.
  App* app = App::Instance();
  if (app == nullptr || !app->SetParentPassword(password.Text())) {
    message.SetText(kNotStored);
    return;
  }
  // The password lives on only as App's hash: the fields are emptied.
  password.SetText("");
  confirmation.SetText("");
  Member<fw::PagePanel>(*this, "startupPanel").SetValue(2);
}

void firstStartWindow::PushButton5_Action() {
  // The panel shows the first-run defaults; the password is already in App's record.
  if (MainWindowLink::Existing() != nullptr) MainWindowLink::ShowParentSettings(false);
  // The assistant closes whether or not a main window was there to show the settings.
  Close();
}

}  // namespace pd
