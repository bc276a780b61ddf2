// What the activity pages of the built main window show, where the layout alone decides it:
// the drawing sheet and its frame, the marked fill button, the note pad's paper, the painting
// canvas's white sheet, and the fields of the embedded panels, each only on its own page.
// The window is built once for the whole suite, on the built-in art.

#include <gtest/gtest.h>

#include <map>

#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/ContainerControl.h"
#include "framework/PagePanel.h"
#include "framework/RectControl.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/pictures/ResourceFork.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace {

using fw::Color;

class ActivityPages : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    pf::ResourceFork::Install(pd::ArtStore::Make());
    pd::backgroundWindow::Get();
  }
  static void TearDownTestSuite() {
    pd::backgroundWindow::Release();
    pd::PictureCache::ReleaseAll();
    testing_support::ResetPlatformServices();
  }

  static pd::backgroundWindow& Window() { return pd::backgroundWindow::Get(); }

  // The top-left corner of a control in window coordinates: its layout row, or, for a
  // member of a panel ("dictWindow1.EditField2"), the panel's row plus the member's place.
  static std::pair<int, int> Corner(const std::string& path) {
    const auto dot = path.find('.');
    const std::string name = path.substr(0, dot);
    for (const auto& row : pd::backgroundWindow::Rows()) {
      if (row.name != name) continue;
      if (dot == std::string::npos) return {row.left, row.top};
      auto* panel = Window().Find<fw::ContainerControl>(name);
      auto* member = panel == nullptr ? nullptr : panel->Find<fw::RectControl>(path.substr(dot + 1));
      if (member == nullptr) break;
      return {row.left + member->Left(), row.top + member->Top()};
    }
    ADD_FAILURE() << "no control " << path;
    return {0, 0};
  }

  static QImage Show(int page) {
    auto* pages = Window().Find<fw::PagePanel>("mainPanel");
    EXPECT_NE(pages, nullptr);
    if (pages != nullptr) pages->SetValue(page);
    return testing_support::Grab(Window());
  }
};

struct Spot {
  int page;
  const char* control;
  int dx, dy;  // from the control's top-left corner
  uint32_t colour;
  const char* what;
};

const Spot kSpots[] = {
    {3, "Rectangle2", 0, 0, 0x000000, "the drawing sheet's frame"},
    {3, "Rectangle2", 1, 1, 0xFFFFFF, "the sheet inside the frame"},
    {3, "drawCanvas", 267, 225, 0xFFFFFF, "an empty vector canvas shows the sheet below it"},
    {3, "drawUnfilledRect", 1, 12, 0xFF0000, "the unfilled button is marked red"},
    {3, "drawFilledRect", 0, 12, 0x000000, "the filled button has a black border"},
    {3, "drawFilledRect", 12, 12, 0x0000FF, "inside the filled button: the inside colour, blue"},
    {2, "DrawingCanvas1", 0, 0, 0x000000, "the painting sheet's frame"},
    {2, "DrawingCanvas1", 100, 100, 0xFFFFFF, "the empty painting sheet"},
    {7, "notesText", 150, 150, 0xFFFFD4, "the note's paper"},
    {7, "noteTitleText", 150, 11, 0xFFFFC1, "the title's paper"},
    {8, "FlashcardMainWin1.quizQuestionText", 200, 17, 0xCAADFF, "the question field's lilac"},
    {15, "dictWindow1.EditField2", 200, 24, 0xFF0D1C, "the dictionary's red word field"},
    {17, "parentQuitWindow1.parentPassLoginText", 80, 11, 0xFFFFFF, "the parent password field"},
};

TEST_F(ActivityPages, EachPageShowsItsControlsWhereTheLayoutPutsThem) {
  std::map<int, QImage> shots;
  for (const Spot& s : kSpots) {
    if (shots.count(s.page) == 0) shots[s.page] = Show(s.page);
    const auto [left, top] = Corner(s.control);
    EXPECT_EQ(testing_support::PixelAt(shots[s.page], left + s.dx, top + s.dy).Hex(), s.colour)
        << "page " << s.page << ": " << s.what << " (" << s.control << ")";
  }
}

// A page's controls show only while their page is chosen.
TEST_F(ActivityPages, PageControlsShowOnlyOnTheirPage) {
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.control);
    const std::string path = s.control;
    const auto dot = path.find('.');
    fw::RectControl* control = nullptr;
    if (dot == std::string::npos) {
      control = Window().Find<fw::RectControl>(path);
    } else if (auto* panel = Window().Find<fw::ContainerControl>(path.substr(0, dot))) {
      control = panel->Find<fw::RectControl>(path.substr(dot + 1));
    }
    ASSERT_NE(control, nullptr);
    Show(s.page);
    EXPECT_TRUE(control->IsShown()) << "on page " << s.page;
    Show(s.page == 0 ? 1 : 0);
    EXPECT_FALSE(control->IsShown()) << "off page " << s.page;
  }
}

}  // namespace
