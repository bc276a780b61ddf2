// How the program's areas reach the main window: through the accessors linked here. The
// entry sequence links the program's main window (backgroundWindow::LinkAsMainWindow); tests
// may link a window of their own. With nothing linked there is no main window: Get raises the
// framework's nil-object error, Existing answers nil and Release does nothing.
//
// An area never looks a control of the main window up by its name: what it needs of the main
// window is one of the named operations below, each implemented by the main window. An
// operation that is not linked raises the nil-object error, except those that act only on a
// main window that exists (they then do nothing).
#pragma once

#include <functional>

#include "app/ActivityPage.h"
#include "app/PDPreferences.h"
#include "framework/Canvas.h"
#include "framework/Picture.h"
#include "framework/Window.h"

namespace pd {

// The colour swatches a chosen colour goes to.
enum class ColourSwatch { kPainting, kDrawingFill, kDrawingBorder, kWriting };

class MainWindowLink {
 public:
  struct Accessors {
    std::function<fw::Window&()> get;       // the single instance, built on the first call
    std::function<fw::Window*()> existing;  // the instance when it was built, else nil
    std::function<void()> release;          // destroys the instance
    std::function<void(ActivityPage)> showPage;  // turns the built instance to a page
    std::function<ActivityPage()> currentPage;   // the page the built instance shows
    std::function<void()> showSaveAndPrint;      // shows the save-and-print area
    // The named operations, each on the built instance (see the functions of the same name).
    std::function<void()> requestQuit;
    std::function<void(bool)> runCursorFollower;
    std::function<void(const PDPreferences&)> applySettings;
    std::function<fw::Canvas&(ColourSwatch)> swatch;
    std::function<void(const fw::PicturePtr&)> startPaintingFrom;
    std::function<fw::PicturePtr()> paintingPicture;
    std::function<fw::String()> writingStyledText;
    std::function<fw::String()> drawingText;
    std::function<fw::PicturePtr(int, int)> drawingPicture;
    std::function<void()> showDrawersClosed;
    std::function<void(const fw::String&)> showDrawingHint;
    std::function<void(bool)> showPuzzleDone;
    std::function<void(bool)> showParentSettings;
    std::function<void(const fw::String&)> showDictionaryWord;
    std::function<void(const fw::String&)> showDictionaryProblem;
  };

  static void Link(Accessors accessors);
  // Nothing linked any more.
  static void Unlink();

  static fw::Window& Get();
  static fw::Window* Existing();
  static void Release();
  // Builds the main window when needed and turns it to `page`; raises the nil-object error
  // when nothing is linked.
  static void ShowPage(ActivityPage page);
  // The page the main window shows (building it when needed); raises the nil-object error
  // when nothing is linked.
  static ActivityPage CurrentPage();
  // Shows the main window's save-and-print area (after a picture was put on the painting
  // page); raises the nil-object error when nothing is linked.
  static void ShowSaveAndPrint();
  // Places `window` centred in front of what the screen shows of the main window when there is
  // one (a dialog whose placement would otherwise leave it at the screen's corner).
  static void CentreInFront(fw::Window& window);

  // ---- The named operations; each line says who asks for it. Those that build the main
  // window when needed first:

  // parentQuitWindow, parentSettingsWindow: the program quits once the calling handler has
  // returned (the main window's single-shot quit timer fires).
  static void RequestQuit();
  // App (the big cursor shown): the big cursor starts following the mouse.
  static void StartCursorFollower();
  // App: the launchers each setting enables, and the welcome line with the child's name.
  static void ApplySettings(const PDPreferences& preferences);
  // Dialog1 (the colour picker): the swatch that shows the chosen colour.
  static fw::Canvas& Swatch(ColourSwatch which);
  // vidWin1, ImageLibraryPreviewContainer: the painting cleared and `picture` opened on it
  // (nil: only cleared).
  static void StartPaintingFrom(const fw::PicturePtr& picture);
  // DocumentKinds (what the save dialog saves of a painting): the painting's picture (nil
  // when there is none).
  static fw::PicturePtr PaintingPicture();
  // DocumentKinds (what the save dialog saves of a writing): the writing with its styles.
  static fw::String WritingStyledText();
  // DocumentKinds (what the save dialog saves of a drawing): the drawing page's drawing as
  // drawing text.
  static fw::String DrawingText();
  // saveOverWindow: every drawer of the frame shown closed.
  static void ShowDrawersClosed();
  // FlashcardMainWin: the hint line under the cards.
  static void ShowDrawingHint(const fw::String& hint);
  // firstStartWindow, parentQuitWindow: the parents' settings panel filled from the settings
  // record and shown; with `newTip` it also shows a new helpful tip.
  static void ShowParentSettings(bool newTip);
  // DictSocket: the word looked up, and its first letter, on the dictionary panel.
  static void ShowDictionaryWord(const fw::String& word);
  // DictSocket: why a look-up failed or stopped, in the dictionary panel's status line.
  static void ShowDictionaryProblem(const fw::String& problem);

  // Those that act only on a main window that exists:

  // App (no big cursor after all), parentSettingsWindow: the big cursor stops following.
  static void StopCursorFollower();
  // puzzleWindow: the message that a puzzle is done, shown or hidden.
  static void ShowPuzzleDone(bool shown);
  // DocumentPrinter: the drawing page's drawing rendered at width x height into a picture of
  // its own (the canvas stays as it is); nil without a main window or when it cannot.
  static fw::PicturePtr DrawingPicture(int width, int height);
};

}  // namespace pd
