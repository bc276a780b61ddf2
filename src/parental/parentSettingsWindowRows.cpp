// The layout rows of the parents' settings panel, in creation order. Positions are panel
// coordinates; a row on a page of parentPanel names it as container and gives the page + 1.
#include "parental/parentSettingsWindowRows.h"

#include "layout/LayoutValues.h"
#include "parental/ParentalTexts.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// A row given this page belongs to the panel itself rather than to parentPanel, so it stays
// visible whichever page is shown. Examples are the section list, Save, Quit, the help button and
// the framed help line.
constexpr int kAll = -1;  // on the panel itself, shown with every page

// page is a page of parentPanel, 0 to 7, or kAll. At stores it as page + 1 under the parent
// "parentPanel": writeCheckbox with page 3 gets row.page 4. The position arguments are panel
// coordinates even for rows on a page.
LayoutRow At(int pos, const char* name, const char* cls, int page, int l, int t, int w, int h,
             std::vector<LayoutItem> items, std::vector<fw::String> events = {}) {
  LayoutRow row{.pos = pos, .name = name, .className = cls, .left = l, .top = t, .width = w, .height = h};
  if (page != kAll) {
    row.parent = "parentPanel";
    row.page = page + 1;
  }
  // events gives the event part of the handler names: writeCheckbox listing "MouseEnter" is bound
  // to writeCheckbox_MouseEnter through the panel's handler table.
  row.items = std::move(items);
  row.events = std::move(events);
  return row;
}

// Puts the small system font items in front of the row's own items. For example,
// SmallSystem({Str("Text", "Status:")}) becomes TextFont, TextSize 10, Text.
std::vector<LayoutItem> SmallSystem(std::vector<LayoutItem> items) {
  items.insert(items.begin(), {Str("TextFont", "SmallSystem"), Int("TextSize", 10)});
  return items;
}

// The shared event list of most check boxes and both text fields: help on hover, plus an Open
// handler that does nothing.
const std::vector<fw::String> kHoverOpen = {"MouseEnter", "MouseExit", "Open"};

// Every check box row is 20 high, with a Caption and a starting Value. When an App exists, the
// ticked value is only the design state, since LoadAllSettings sets each of these boxes from the
// record or from the first-run defaults.
LayoutRow Check(int pos, const char* name, int page, int l, int t, int w, const char* caption, bool ticked,
                std::vector<fw::String> events) {
  return At(pos, name, "CheckBox", page, l, t, w, 20, {Str("Caption", caption), Bool("Value", ticked)},
            std::move(events));
}

}  // namespace

// Rows run from pos 1 to 64 in order. parentPanel is row 1, ahead of every row that names it as
// parent, and GroupBox3 (row 16) comes before helpText (row 17), which it contains. ListBox1's
// InitialValue, split at \r, gives the same seven names in the same order as
// parentSettingsWindow::kSections.
std::vector<LayoutRow> parentSettingsWindowRows() {
  // parentPanel has eight pages: 0 welcome, 1 password, 2 welcome message, 3 enabled features, 4
  // security, 5 updates, 6 about and 7 fun stuff, matching kSections, and it starts on page 0.
  // versionSocket (row 25) is built directly, with no position, parent or page. soundCheckbox is
  // hidden and disabled, yet it is still loaded and saved through kSwitches.
  return {
      At(1, "parentPanel", "PagePanel", kAll, 152, 12, 481, 303, {Int("PanelCount", 8), Int("Value", 0)},
         {"Open"}),
      Check(2, "writeCheckbox", 3, 186, 88, 90, "Write", true, kHoverOpen),
      Check(3, "drawCheckbox", 3, 186, 109, 90, "Draw", true, kHoverOpen),
      Check(4, "PaintCheckbox", 3, 186, 130, 90, "Paint", true, kHoverOpen),
      Check(5, "MusicCheckbox", 3, 186, 151, 90, "Music", true, kHoverOpen),
      Check(6, "gamesCheckbox", 3, 288, 88, 118, "Games", true, kHoverOpen),
      // A new password shows as it is typed (red bold, like the first-run assistant's two
      // fields), so a slip is seen before Save; the stored one is never put into it. What it
      // shows never leaves it (Secret): selecting it puts nothing where a child could paste it.
      At(7, "parentPasswordText", "EditField", 1, 380, 95, 153, 22,
         {Bool("Bold", true), Int("LimitText", kPasswordLength), Str("Mask", kPasswordMask),
          Rgb("TextColor", 0xFF0000), Rgb("BackColor", 0xFFFFFF), Bool("UseFocusRing", true),
          Bool("Secret", true)},
         kHoverOpen),
      At(8, "StaticText1", "StaticText", 1, 218, 96, 150, 20,
         {Str("Text", "Parent Password:"), Bool("Bold", true), Int("TextAlign", 2),
          Rgb("TextColor", 0xFF0000)}),
      At(9, "saveBut", "PushButton", kAll, 563, 400, 70, 20, {Str("Caption", "Save"), Bool("Default", true)},
         {"MouseEnter", "MouseExit", "Action"}),
      Check(10, "printingCheckbox", 3, 186, 210, 120, "Allow Printing", true, kHoverOpen),
      At(11, "soundCheckbox", "CheckBox", 7, 206, 239, 155, 20,
         {Str("Caption", "Use Sound Effects"), Bool("Value", false), Bool("Visible", false),
          Bool("Enabled", false)},
         {"Open", "Action", "MouseEnter", "MouseExit"}),
      Check(12, "calculatorCheckbox", 3, 288, 109, 118, "Calculator", true, kHoverOpen),
      Check(13, "dictionaryCheckbox", 3, 288, 151, 118, "Dictionary", true, kHoverOpen),
      At(14, "childNameText", "EditField", 2, 342, 95, 237, 22,
         {Str("Text", "Welcome to Pippadoon!"), Int("LimitText", 30), Bool("UseFocusRing", true)},
         kHoverOpen),
      At(15, "StaticText2", "StaticText", 2, 179, 96, 151, 20,
         {Str("Text", "Welcome Message:"), Int("TextAlign", 2)}),
      At(16, "GroupBox3", "GroupBox", kAll, 10, 327, 623, 57, {Str("Caption", "")}),
      [] {
        // Built as a panel row and then moved into GroupBox3. Its box at 20, 337, 603 by 38 lies
        // inside the group's 10, 327, 623 by 57. The starting text equals kStandingHelp, which
        // ShowStandingHelp writes back.
        LayoutRow row = At(17, "helpText", "StaticText", kAll, 20, 337, 603, 38,
                           SmallSystem({Str("Text", "Move the mouse over any option for more information."),
                                        Bool("MultiLine", true)}));
        // Set after At, because At only ever names parentPanel as a parent.
        row.parent = "GroupBox3";
        return row;
      }(),
      At(18, "ListBox1", "Listbox", kAll, 10, 6, 130, 309,
         SmallSystem({Bool("Bold", true), Int("ColumnCount", 1),
                      Str("InitialValue",
                          "Password\rWelcome Message\rEnabled Features\rFun Stuff\rSecurity Options\r"
                          "Program Updates\rAbout Pippadoon"),
                      Bool("HasHeading", false), Int("DefaultRowHeight", 28),
                      Bool("ScrollBarVertical", false), Bool("ScrollBarHorizontal", false),
                      Int("GridLinesHorizontal", 0), Int("GridLinesVertical", 0), Int("SelectionType", 0),
                      Bool("RequiresSelection", false), Bool("EnableDrag", false),
                      Bool("EnableDragReorder", false), Bool("ColumnsResizable", false),
                      Bool("UseFocusRing", false)}),
         {"MouseEnter", "MouseExit", "Change"}),
      At(19, "StaticText3", "StaticText", 0, 161, 22, 462, 89,
         {Str("Text",
              "Welcome to the Pippadoon Parent Preferences.\rThis section is for parents only.\r\rChoose a "
              "category on the left to customize your Pippadoon settings."),
          Bool("Bold", true), Bool("MultiLine", true), Rgb("TextColor", 0x252525)}),
      At(20, "quitBut", "PushButton", kAll, 10, 400, 122, 20, {Str("Caption", "Quit Pippadoon")},
         {"MouseEnter", "MouseExit", "Action"}),
      Check(21, "speechHintsCheckbox", 7, 186, 146, 120, "Speech Hints", false,
            {"MouseExit", "MouseEnter", "Open", "Action"}),
      Check(22, "flashcardsCheckbox", 3, 288, 130, 118, "Flashcards", true, kHoverOpen),
      At(23, "StaticText7", "StaticText", 5, 162, 63, 183, 18,
         SmallSystem({Str("Text", "Newest Available Version:"), Bool("Bold", true), Int("TextAlign", 2)})),
      At(24, "VersionText", "StaticText", 5, 352, 63, 100, 18, SmallSystem({Str("Text", "Checking...")})),
      {.pos = 25,
       .name = "versionSocket",
       .className = "MacPADVersionCheckSocket",
       .items = {Str("Address", ""), Int("Port", 0)},
       .events = {"Finished"}},
      At(26, "ProgressIndicator", "ChasingArrows", 5, 469, 279, 16, 16, {Bool("Visible", false)}),
      At(27, "ReleaseNotesField", "EditField", 5, 186, 112, 413, 153,
         SmallSystem({Bool("MultiLine", true), Bool("ReadOnly", true), Bool("ScrollBarVertical", true),
                      Bool("AcceptTabs", true), Bool("UseFocusRing", true)}),
         {"MouseEnter", "MouseExit"}),
      At(28, "StaticText9", "StaticText", 5, 186, 91, 108, 18,
         SmallSystem({Str("Text", "What's New..."), Bool("Bold", true), Rgb("TextColor", 0x7F0000)})),
      At(29, "StaticText10", "StaticText", 5, 196, 43, 149, 18,
         SmallSystem({Str("Text", "Your Current Version:"), Bool("Bold", true), Int("TextAlign", 2)})),
      At(30, "StaticText11", "StaticText", 5, 352, 43, 100, 18, SmallSystem({Str("Text", "Checking...")}),
         {"Open"}),
      At(31, "checkingText", "StaticText", 5, 352, 23, 271, 18,
         SmallSystem({Str("Text", "Checking For New Version, Please Wait"), Bool("Bold", true),
                      Bool("Visible", false), Rgb("TextColor", 0x323232)})),
      At(32, "StaticText12", "StaticText", 5, 280, 23, 65, 18,
         SmallSystem(
             {Str("Text", "Status:"), Bool("Bold", true), Int("TextAlign", 2), Rgb("TextColor", 0x3F3F3F)})),
      At(33, "downloadUpdateBut", "PushButton", 5, 299, 277, 158, 20,
         {Str("Caption", "Download Update"), Bool("Enabled", false),
          Str("HelpTag", "Download the latest version of Pippadoon")},
         {"MouseEnter", "MouseExit", "Action"}),
      At(34, "soundVolumeSlider", "Slider", 7, 262, 182, 153, 16,
         {Int("Minimum", 0), Int("Maximum", 100), Int("Value", 30), Int("LineStep", 1), Int("PageStep", 1),
          Bool("LiveScroll", true)},
         {"Open", "MouseEnter", "MouseExit", "ValueChanged"}),
      At(35, "testVolumeBut", "PushButton", 7, 427, 182, 112, 20, {Str("Caption", "Test Volume")},
         {"MouseExit", "MouseEnter", "Action"}),
      At(36, "helpfulTipText", "StaticText", 0, 187, 185, 412, 100,
         SmallSystem({Str("Text", "Helpful Tip:"), Bool("MultiLine", true), Rgb("TextColor", 0x810000)}),
         {"Open"}),
      At(37, "StaticText5", "StaticText", 1, 161, 23, 462, 60,
         {Str("Text",
              "Your children will only have access to the features of Pippadoon that you allow. Please "
              "choose a "
              "Parent Password that you will remember, but that your children will not know."),
          Bool("MultiLine", true)}),
      At(38, "StaticText15", "StaticText", 2, 163, 23, 460, 51,
         {Str("Text",
              "When Pippadoon starts, you can display a short personalized message to your children."),
          Bool("MultiLine", true)}),
      At(39, "StaticText16", "StaticText", 3, 161, 23, 462, 29,
         {Str("Text", "Choose which features of Pippadoon your children will have access to."),
          Bool("MultiLine", true)}),
      At(40, "StaticText17", "StaticText", 4, 161, 23, 462, 24,
         {Str("Text", "Adjust the following options to customize the security of Pippadoon."),
          Bool("MultiLine", true)}),
      At(41, "HelpButtonCanvas1", "HelpButtonCanvas", kAll, 144, 400, 23, 23, {}, {"Action"}),
      At(42, "VersionStaticText", "StaticText", 6, 335, 74, 279, 18,
         {Str("Text", "Version"), Rgb("TextColor", 0x3F3F3F)}),
      At(43, "StaticText19", "StaticText", 6, 335, 16, 279, 52,
         {Str("Text", "Pippadoon"), Str("TextFont", "Comic Sans MS"), Int("TextSize", 32), Bool("Bold", true),
          Rgb("TextColor", 0xFF0D00)}),
      [] {
        // The About page's (page 6) icon. A picture is not one of At's items, so it is set on the
        // returned row.
        LayoutRow row = At(44, "PDAboutIconCanvas", "Canvas", 6, 163, 16, 158, 158, {});
        row.picture = "pdiconAboutUp";
        return row;
      }(),
      At(45, "StaticText21", "StaticText", 6, 171, 238, 152, 16,
         {Str("Text", kSupportURLShown), Int("TextSize", 10), Bool("Bold", true), Bool("Underline", true),
          Rgb("TextColor", 0x0000FF), Str("HelpTag", "Visit the Brambleco Software website")},
         {"MouseExit", "MouseDown", "MouseEnter"}),
      At(46, "StaticText22", "StaticText", 6, 171, 186, 443, 16,
         SmallSystem({Str("Text", "Questions? Problems? Suggestions?"), Bool("Bold", true)})),
      At(47, "StaticText23", "StaticText", 6, 171, 205, 443, 30,
         SmallSystem({Str("Text",
                          "We're always happy to help, and love feedback!\rPlease feel free to contact us by "
                          "visiting our website at:"),
                      Bool("MultiLine", true)})),
      At(48, "StaticText24", "StaticText", 1, 186, 154, 412, 70,
         SmallSystem(
             {Str("Text",
                  "You'll need your Parent Password to change these settings and quit Pippadoon, so it's "
                  "important that you remember it. You may also want to write it down somewhere safe just "
                  "in case you do forget it."),
              Bool("Bold", true), Bool("MultiLine", true)})),
      Check(49, "useStandardSecurityCheckbox", 4, 186, 53, 286, "Use Standard Security", false,
            {"MouseDown"}),
      Check(50, "UseKidFriendlyCursorCheckbox", 7, 186, 88, 186, "Kid-Friendly Cursor", false, {"Open"}),
      [] {
        // The lock picture of the Enabled Features page (page 3). It sits at x 504, right of the
        // second check box column, which ends at 288 + 118 = 406.
        LayoutRow row = At(51, "Canvas1", "Canvas", 3, 504, 88, 95, 69, {});
        row.picture = "parentsLockedUp";
        return row;
      }(),
      Check(52, "UseEnhancedSecurityCheckbox", 4, 186, 126, 286, "Use Enhanced Security", false,
            {"MouseDown", "Open"}),
      At(53, "StaticText25", "StaticText", 4, 208, 78, 415, 37,
         SmallSystem({Str("Text",
                          "Helps prevent children from switching programs, force-quitting, or attempting to "
                          "otherwise bypass Pippadoon."),
                      Bool("MultiLine", true)})),
      At(54, "StaticText26", "StaticText", 4, 161, 293, 462, 22,
         SmallSystem(
             {Str("Text", "More information about these security options can be found on our website"),
              Bool("Bold", true), Bool("MultiLine", true), Int("TextAlign", 1), Rgb("TextColor", 0x3F3F3F)})),
      At(55, "StaticText27", "StaticText", 4, 208, 151, 403, 43,
         SmallSystem(
             {Str("Text",
                  "Attempts to disable the Dashboard and Exposé features on the Macintosh. Please view the "
                  "user's guide for more information about this feature if needed."),
              Bool("MultiLine", true)}),
         {"Open"}),
      Check(56, "cameraCheckbox", 3, 186, 231, 136, "Allow Camera", true, {"MouseEnter", "MouseExit"}),
      At(57, "changesTakeEffectStaticText", "StaticText", 4, 161, 243, 462, 22,
         SmallSystem({Str("Text", "Changes will take effect the next time you start Pippadoon"),
                      Bool("Bold", true), Bool("Visible", false), Int("TextAlign", 1),
                      Rgb("TextColor", 0xFF0000)})),
      At(58, "StaticText29", "StaticText", 3, 186, 64, 100, 18,
         SmallSystem({Str("Text", "Activities:"), Bool("Bold", true)})),
      At(59, "StaticText30", "StaticText", 3, 186, 186, 100, 18,
         SmallSystem({Str("Text", "Extras:"), Bool("Bold", true)})),
      At(60, "StaticText32", "StaticText", 7, 179, 178, 71, 20,
         {Str("Text", "Volume:"), Int("TextAlign", 2)}),
      At(61, "StaticText33", "StaticText", 7, 186, 122, 100, 18,
         SmallSystem({Str("Text", "Sound:"), Bool("Bold", true)})),
      At(62, "StaticText34", "StaticText", 7, 186, 64, 100, 18,
         SmallSystem({Str("Text", "Visuals:"), Bool("Bold", true)}), {"Open"}),
      At(63, "StaticText18", "StaticText", 7, 161, 23, 462, 24,
         {Str("Text", "These extras can help enhance Pippadoon, especially for younger users."),
          Bool("MultiLine", true)}),
      // Shown only where the lock cannot hold fully (LoadAllSettings writes it; LockNotice).
      At(64, "waylandNoteStaticText", "StaticText", 4, 208, 199, 415, 40,
         SmallSystem({Str("Text", ""), Bool("Bold", true), Bool("MultiLine", true),
                      Bool("Visible", false), Rgb("TextColor", 0x810000)})),
  };
}

}  // namespace pd
