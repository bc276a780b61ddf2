/*
 * Checks the framework check box against the QCheckBox behind it, which BoxOf reaches through the
 * test support lookup. SetValue raises Action only when the value changes. A MouseDown handler
 * that returns true keeps a click from toggling the box. The caption and font reach the widget.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "framework/CheckBox.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {
QCheckBox* BoxOf(fw::CheckBox& c) {
  return static_cast<QCheckBox*>(testing_support::WidgetOf(c));
}
}  // namespace

TEST(CheckBox, SettingValueRaisesActionOnlyOnAChange) {
  fw::CheckBox box;
  std::vector<bool> seen;  // Value as each Action saw it
  // The handler records Value() at each Action, so each expected vector shows both how many
  // Actions ran and what each one saw.
  box.InstallEventHandler<void()>("Action", [&] { seen.push_back(box.Value()); });
  struct Step {
    bool set;
    std::vector<bool> seen;
  };
  // The first false and the repeated true change nothing, so only the second and fourth steps add
  // an entry.
  for (Step s : {Step{false, {}}, Step{true, {true}}, Step{true, {true}}, Step{false, {true, false}}}) {
    box.SetValue(s.set);  // synchronous: the handler has run when SetValue returns
    EXPECT_EQ(seen, s.seen);
    EXPECT_EQ(BoxOf(box)->isChecked(), s.set);
  }
  // A designer record sets the tick without raising anything.
  {
    // The suppressor lasts only for this block: the tick still changes, but seen stays at two
    // entries.
    fw::Object::EventSuppressor quiet(box);
    box.SetPropertyByKey(fw::CheckBox::Class().KeyOf("Value"), true);
  }
  EXPECT_TRUE(box.Value());
  EXPECT_EQ(seen.size(), 2u);
}

TEST(CheckBox, MouseDownAnswersBeforeTheClickToggles) {
  struct Case {
    bool mouseDownTakes;
    bool valueAfter;
    int actions;
  };
  // A MouseDown that answers true leaves the box unticked with no Action, while false lets the
  // click tick it and raise Action once.
  for (Case c : {Case{false, true, 1}, Case{true, false, 0}}) {
    SCOPED_TRACE(c.mouseDownTakes);
    fw::Window w;
    w.SetWidth(200);
    w.SetHeight(100);
    auto b = std::make_unique<fw::CheckBox>();
    fw::CheckBox* box = b.get();
    w.AddControl("box", std::move(b));
    box->SetLeft(10);
    box->SetTop(10);
    box->SetWidth(120);
    box->SetHeight(20);
    box->SetCaption("Write");
    bool valueAtMouseDown = true;
    int actions = 0;
    box->InstallEventHandler<bool(int, int)>("MouseDown", [&](int, int) {
      valueAtMouseDown = box->Value();
      return c.mouseDownTakes;
    });
    box->InstallEventHandler<void()>("Action", [&] { ++actions; });
    w.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(w));
    // The point 18,20 lies inside the box placed at 10,10 and sized 120 by 20, close to its left
    // edge.
    testing_support::Click(w, 18, 20);
    // MouseDown runs before the toggle in both cases, so it sees the old false value.
    EXPECT_FALSE(valueAtMouseDown);
    EXPECT_EQ(box->Value(), c.valueAfter);
    EXPECT_EQ(BoxOf(*box)->isChecked(), c.valueAfter);
    EXPECT_EQ(actions, c.actions);
  }
}

TEST(CheckBox, CaptionIsShownAsWrittenInItsFont) {
  fw::CheckBox box;
  box.SetCaption("Parent Settings & Quitting");
  box.SetTextFont("SmallSystem");
  box.SetBold(true);
  // The lone ampersand is doubled so Qt shows it as text rather than as a mnemonic marker.
  EXPECT_EQ(BoxOf(box)->text(), "Parent Settings && Quitting");
  EXPECT_TRUE(BoxOf(box)->font().bold());
  EXPECT_EQ(BoxOf(box)->font().pixelSize(), 10);
}
