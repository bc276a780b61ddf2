// The main window's side of MainWindowLink: the page operations and the named operations the
// other areas ask for, each on the controls of the main window that it concerns. Only here
// (and in the main window's own files) are those controls looked up by name.
#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "framework/EditField.h"
#include "framework/OutsideText.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "painting/DrawingCanvas.h"
#include "parental/parentSettingsWindow.h"
#include "vector/SpiniVector.h"

namespace pd {
namespace {

// The big cursor's follower: a timer that moves the cursor's overlay with the mouse.
void RunCursorFollower(bool run) {
  if (run) {
    Member<fw::Timer>(backgroundWindow::Get(), "Timer1").SetMode(2);
  } else if (auto* follower = backgroundWindow::Get().Find<fw::Timer>("Timer1")) {
    follower->SetMode(0);
  }
}

void ApplySettings(const PDPreferences& p) {
  backgroundWindow& main = backgroundWindow::Get();
  auto enable = [&main](const char* name, bool on) {
    auto* control = main.Find<fw::RectControl>(name);
    if (control == nullptr) throw fw::NilObjectException(std::string("no control ") + name);
    control->SetEnabled(on);
  };
  enable("printButCanvas", p.allowPrinting);
  enable("calculatorBut", p.calculatorEnabled);
  enable("writeButCanvas", p.writeEnabled);
  auto* welcome = main.Find<fw::StaticText>("welcomeText");
  if (welcome == nullptr) throw fw::NilObjectException("no control welcomeText");
  // The message comes from the settings file, which may hold 64 KiB on its one line: held to the
  // rule for text from outside, so a line without breaks cannot hold up the desk's first showing.
  welcome->SetText(p.childName.empty() ? fw::String("Welcome to Pippadoon")
                                       : fw::OutsideText::Fit(p.childName).text);
  enable("dictionaryBut", p.dictionaryEnabled);
  enable("drawButCanvas", p.drawEnabled);
  enable("puzzleButCanvas", p.gamesEnabled);
  enable("musicButCanvas", p.musicEnabled);
  enable("paintButCanvas", p.paintEnabled);
  enable("flashcardsButCanvas", p.flashcardsEnabled);
  // The painting page's camera button takes the setting itself when the page is made (its
  // Open); making the page here would build it at every start-up.
  if (main.Registered("paintCameraButCanvas") != nullptr) enable("paintCameraButCanvas", p.cameraEnabled);
}

fw::Canvas& Swatch(ColourSwatch which) {
  const char* name = "textColorCanvas";
  switch (which) {
    case ColourSwatch::kPainting:
      name = "paintColorChooseCanvas";
      break;
    case ColourSwatch::kDrawingFill:
      name = "fillCanvas";
      break;
    case ColourSwatch::kDrawingBorder:
      name = "borderCanvas";
      break;
    case ColourSwatch::kWriting:
      break;
  }
  return Member<fw::Canvas>(backgroundWindow::Get(), name);
}

DrawingCanvas& Painting() {
  return Member<DrawingCanvas>(backgroundWindow::Get(), "DrawingCanvas1");
}

void StartPaintingFrom(const fw::PicturePtr& picture) {
  DrawingCanvas& painting = Painting();
  painting.Clear();
  if (picture == nullptr) return;
  painting.openDMpic(picture);
  painting.Refresh(true);
}

void ShowParentSettings(bool newTip) {
  backgroundWindow& main = backgroundWindow::Get();
  auto& settings = Member<parentSettingsWindow>(main, "parentSettingsWindow1");
  settings.LoadAllSettings("");
  main.ShowPage(ActivityPage::kParentsSettings);
  if (newTip) settings.RefreshHelpfulTip();
}

// The drawing page's canvas rendered at the asked size into a picture of its own (the canvas's
// drawing and hit-testing pictures stay as they are); nil before the window is built.
fw::PicturePtr DrawingPicture(int width, int height) {
  backgroundWindow* main = backgroundWindow::Existing();
  auto* canvas = main != nullptr ? main->Find<SpiniVector>("drawCanvas") : nullptr;
  return canvas != nullptr ? canvas->GetScaledPicture(width, height, 32, false) : nullptr;
}

void ShowDictionaryWord(const fw::String& word) {
  const backgroundWindow& main = backgroundWindow::Get();
  PanelMember<fw::StaticText>(main, "dictWindow1", "wordCopyText").SetText(word);
  PanelMember<fw::StaticText>(main, "dictWindow1", "startLetterText").SetText(fw::Uppercase(fw::Left(word, 1)));
}

}  // namespace

void backgroundWindow::LinkAsMainWindow() {
  MainWindowLink::Link(LinkOperations());
}

MainWindowLink::Accessors backgroundWindow::LinkOperations() {
  return {
      .get = []() -> fw::Window& { return Get(); },
      .existing = []() -> fw::Window* { return Existing(); },
      .release = [] { Release(); },
      .showPage = [](ActivityPage page) { Get().ShowPage(page); },
      .currentPage = [] { return Get().CurrentPage(); },
      .showSaveAndPrint = [] { savePrintNotificationModule::ShowSaveAndPrint(); },
      // The program ends when the single-shot timer fires, after the calling handler returned.
      .requestQuit = [] { Member<fw::Timer>(Get(), "QuitTimer").SetMode(1); },
      .runCursorFollower = RunCursorFollower,
      .applySettings = ApplySettings,
      .swatch = Swatch,
      .startPaintingFrom = StartPaintingFrom,
      .paintingPicture = [] { return Painting().GetContents(); },
      .writingStyledText = [] { return Member<fw::EditField>(Get(), "TextField").StyledText(); },
      .drawingText = [] { return Member<SpiniVector>(Get(), "drawCanvas").SaveToString(); },
      .drawingPicture = DrawingPicture,
      .showDrawersClosed = [] { Member<fw::Canvas>(Get(), "drawerCanvas").SetBackdrop(allclosed()); },
      .showDrawingHint = [](const fw::String& hint) { Member<fw::StaticText>(Get(), "drawHintText").SetText(hint); },
      .showPuzzleDone =
          [](bool shown) {
            if (auto* label = Get().Find<fw::StaticText>("puzzleDoneMsgStaticText")) label->SetVisible(shown);
          },
      .showParentSettings = ShowParentSettings,
      .showDictionaryWord = ShowDictionaryWord,
      .showDictionaryProblem =
          [](const fw::String& problem) {
            PanelMember<fw::StaticText>(Get(), "dictWindow1", "wordCopyText").SetText(problem);
          },
  };
}

}  // namespace pd
