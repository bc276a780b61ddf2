/*
 * GUI tests of BevelButton, observed through the QToolButton behind it. They check how a click
 * changes Value for each button type and when Action fires, that setting Value from code updates
 * the checked look without Action, and how caption, icon and placement pick the tool button style,
 * icon size and font.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "framework/BevelButton.h"
#include "framework/Picture.h"
#include "support/GuiKit.h"

namespace {
// The cast relies on the widget behind a BevelButton being a QToolButton.
QToolButton* ButtonOf(fw::BevelButton& b) {
  return static_cast<QToolButton*>(testing_support::WidgetOf(b));
}
}  // namespace

// A click by type: push leaves Value, toggle flips it, sticky sets it. Action follows the click
// and sees the new Value; the pressed look always shows Value.
TEST(BevelButton, ClicksFollowTheButtonType) {
  struct Case {
    int type;
    bool before;
    bool after;
  };
  // Each of types 0, 1 and 2 is clicked from both starting values, giving six cases.
  for (Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, true}, Case{1, true, false},
                 Case{2, false, true}, Case{2, true, true}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " from " << c.before);
    fw::BevelButton b;
    b.SetButtonType(c.type);
    b.SetValue(c.before);
    std::vector<bool> seen;
    // The handler reads Value when Action fires, so seen records the value Action observes.
    b.InstallEventHandler<void()>("Action", [&] { seen.push_back(b.Value()); });
    ButtonOf(b)->click();
    EXPECT_EQ(b.Value(), c.after);
    EXPECT_EQ(ButtonOf(b)->isChecked(), c.after);
    // A single entry means exactly one Action per click, already carrying the new Value.
    EXPECT_EQ(seen, std::vector<bool>{c.after});
  }
}

TEST(BevelButton, ValueFromCodeShowsDownAndRaisesNothing) {
  fw::BevelButton b;
  b.SetButtonType(1);
  int actions = 0;
  b.InstallEventHandler<void()>("Action", [&] { ++actions; });
  b.SetValue(true);
  EXPECT_TRUE(ButtonOf(b)->isChecked());
  b.SetValue(false);
  EXPECT_FALSE(ButtonOf(b)->isChecked());
  // Neither change from code raised Action.
  EXPECT_EQ(actions, 0);
}

TEST(BevelButton, IconAndCaptionPlacement) {
  fw::BevelButton b;
  fw::PicturePtr icon = fw::Picture::New(20, 16);
  struct Case {
    const char* caption;
    bool icon;
    int placement;
    Qt::ToolButtonStyle style;
  };
  // An empty caption with an icon gives icon only, and a caption without an icon gives text only.
  // With both, placement 4 gives text under the icon and placement 1 gives text beside it.
  for (Case c : {Case{"", true, 1, Qt::ToolButtonIconOnly}, Case{"B", false, 1, Qt::ToolButtonTextOnly},
                 Case{"Look", true, 4, Qt::ToolButtonTextUnderIcon},
                 Case{"Look", true, 1, Qt::ToolButtonTextBesideIcon}}) {
    SCOPED_TRACE(c.caption);
    b.SetCaption(c.caption);
    b.SetIcon(c.icon ? icon : nullptr);
    b.SetCaptionPlacement(c.placement);
    EXPECT_EQ(ButtonOf(b)->toolButtonStyle(), c.style);
    EXPECT_EQ(ButtonOf(b)->icon().isNull(), !c.icon);
  }
  // The icon size follows the 20 by 16 picture set by the last case.
  EXPECT_EQ(ButtonOf(b)->iconSize(), QSize(20, 16));
  b.SetTextFont("Comic Sans MS");
  b.SetTextSize(16);
  b.SetItalic(true);
  // The text size of 16 becomes the font's pixel size.
  EXPECT_EQ(ButtonOf(b)->font().pixelSize(), 16);
  EXPECT_TRUE(ButtonOf(b)->font().italic());
}
