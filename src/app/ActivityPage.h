// The activity pages of the main window's page panel, by number. Every page change of the
// program names one of these; the main window shows it (MainWindowLink::ShowPage).
#pragma once

namespace pd {

enum class ActivityPage : int {
  kHome = 0,
  kWriting = 1,
  kPainting = 2,
  kDrawing = 3,
  kWritingsDrawer = 4,
  kDrawingsDrawer = 5,
  kPaintingsDrawer = 6,
  kNotes = 7,
  kFlashcards = 8,
  kPuzzle = 9,
  kClock = 10,
  kCalendar = 11,
  kCalculator = 12,
  kMagnifier = 13,
  kMusicKeyboard = 14,
  kDictionary = 15,
  kPictureLibrary = 16,
  kQuitPanel = 17,
  kParentsSettings = 18,
};

// The page's number in the page panel.
constexpr int PageNumber(ActivityPage page) {
  return static_cast<int>(page);
}

// The TabPanelIndex of an object placed on `page` in a layout row (the panel counts from 1;
// 0 means on no page).
constexpr int TabIndexOf(ActivityPage page) {
  return PageNumber(page) + 1;
}

}  // namespace pd
