/*
 * A password prompt built as a container control rather than a window, with a password field, a
 * hidden refusal line, an alert icon and three buttons. Quit and Parent Preferences both check the
 * typed text against App through PasswordMatches, and a wrong password goes through
 * RefusePassword. Cancel needs no password and returns to the home page. Cancel and Parent
 * Preferences empty the field before they leave.
 */
#include "parental/parentQuitWindow.h"

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "framework/Application.h"
#include "framework/EditField.h"
#include "framework/PagePanel.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "layout/HandlerTable.h"
#include "parental/ParentalTexts.h"
#include "parental/parentSettingsWindow.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// Eight rows at positions 1 to 8. Only the three buttons list events, and incorrectText starts
// hidden with kIncorrect already as its text.
std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "parentPassLoginText",
       .className = "EditField",
       .left = 251,
       .top = 59,
       .width = 161,
       .height = 22,
       .items = {Str("HelpTag", "Enter your parental password to access Pippadoon settings."),
                 Bool("Border", true), Bool("Password", true), Bool("UseFocusRing", true),
                 Str("Mask", kPasswordMask)}},
      {.pos = 2,
       .name = "StaticText1",
       .className = "StaticText",
       .left = 102,
       .top = 60,
       .width = 138,
       .height = 20,
       .items = {Str("Text", "Parent Password:"), Bool("Bold", true), Int("TextAlign", 2)}},
      {.pos = 3,
       .name = "incorrectText",
       .className = "StaticText",
       .left = 20,
       .top = 104,
       .width = 462,
       .height = 20,
       .items = {Str("Text", parentQuitWindow::kIncorrect), Bool("Bold", true), Int("TextAlign", 1),
                 Rgb("TextColor", 0xFF0000), Bool("Visible", false)}},
      {.pos = 4,
       .name = "Canvas1",
       .className = "Canvas",
       .left = 40,
       .top = 44,
       .width = 49,
       .height = 49,
       .picture = "alertIconUp",
       .items = {Bool("AcceptFocus", false)}},
      {.pos = 5,
       .name = "PushButton1",
       .className = "PushButton",
       .left = 402,
       .top = 137,
       .width = 80,
       .height = 20,
       .items = {Str("Caption", "Quit"), Bool("Bold", true), Bool("Default", true)},
       .events = {"Action"}},
      {.pos = 6,
       .name = "PushButton2",
       .className = "PushButton",
       .left = 20,
       .top = 137,
       .width = 80,
       .height = 20,
       .items = {Str("Caption", "Cancel"), Bool("Cancel", true)},
       .events = {"Action"}},
      {.pos = 7,
       .name = "StaticText2",
       .className = "StaticText",
       .left = 20,
       .top = 14,
       .width = 462,
       .height = 25,
       .items = {Str("Text", "Enter your Parent Password to quit Pippadoon."), Bool("Bold", true),
                 Int("TextAlign", 1), Bool("MultiLine", true)}},
      {.pos = 8,
       .name = "PushButton3",
       .className = "PushButton",
       .left = 228,
       .top = 137,
       .width = 162,
       .height = 20,
       .items = {Str("Caption", "Parent Preferences...")},
       .events = {"Action"}},
  };
}

// One entry for each button's Action in Rows, built on the first call.
const HandlerTable<parentQuitWindow>& Handlers() {
  static const HandlerTable<parentQuitWindow> table = {
      PD_HANDLER(parentQuitWindow, PushButton1, Action),
      PD_HANDLER(parentQuitWindow, PushButton2, Action),
      PD_HANDLER(parentQuitWindow, PushButton3, Action),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& parentQuitWindow::Class() {
  // The class record gives fw::ContainerControl as the base, not fw::Window.
  static const fw::ClassInfo info("parentQuitWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

// 502 by 177. The buttons end at 137 + 20 = 157, which leaves 20 pixels below them.
void parentQuitWindow::Layout() {
  SetWidth(502);
  SetHeight(177);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
  SetEraseBackground(true);
}

void parentQuitWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

// False when there is no App instance, so no text passes without App's check.
bool parentQuitWindow::PasswordMatches() const {
  const App* app = App::Instance();
  return app != nullptr &&
         app->CheckParentPassword(Member<fw::EditField>(*this, "parentPassLoginText").Text());
}

// Shows the refusal line, empties the field and puts the cursor back in it for a new try.
void parentQuitWindow::RefusePassword() {
  Member<fw::StaticText>(*this, "incorrectText").SetVisible(true);
  auto& field = Member<fw::EditField>(*this, "parentPassLoginText");
  field.SetText("");
  field.SetFocus();
}

void parentQuitWindow::PushButton1_Action() {
  if (!PasswordMatches()) {
    RefusePassword();
    return;
  }
  // The program ends after this handler has returned.
  MainWindowLink::RequestQuit();
}

// Needs no password. Emptying the field means a half-typed password is not left there for the next
// visit.
void parentQuitWindow::PushButton2_Action() {
  Member<fw::EditField>(*this, "parentPassLoginText").SetText("");
  MainWindowLink::ShowPage(ActivityPage::kHome);
}

// Uses the same check as Quit. On success the field is emptied before the settings show, then the
// standard pointer is set and shown through the settings window, the application when one exists,
// and fw::System's cursors.
void parentQuitWindow::PushButton3_Action() {
  if (!PasswordMatches()) {
    RefusePassword();
    return;
  }
  Member<fw::EditField>(*this, "parentPassLoginText").SetText("");
  MainWindowLink::ShowParentSettings(true);
  parentSettingsWindow::ShowNormalCursor();
  if (fw::Application* app = fw::Application::Instance()) {
    app->SetMouseCursor(fw::System::Cursors().StandardPointer());
  }
  fw::System::Cursors().Show();
}

// Draws two rounded frames: a 6-pixel dark red one over the whole area, then a 3-pixel bright red
// one inset by a pixel. For a 502 by 177 area, the inner frame spans from 1,1 with a size of 500
// by 175.
void parentQuitWindow::Event_Paint(fw::Graphics& g) {
  const int w = g.Width();
  const int h = g.Height();
  g.ForeColor = fw::Color(186, 32, 48);
  g.PenWidth = 6;
  g.PenHeight = 6;
  g.DrawRoundRect(0, 0, w, h, 6, 6);
  g.ForeColor = fw::Color(255, 0, 0);
  g.PenWidth = 3;
  g.PenHeight = 3;
  g.DrawRoundRect(1, 1, w - 2, h - 2, 6, 6);
}

}  // namespace pd
