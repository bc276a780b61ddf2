#include <gtest/gtest.h>

#include "framework/Canvas.h"
#include "framework/PagePanel.h"
#include "framework/Window.h"

TEST(PagePanel, ChangeIsRaisedAtOnceAndOnlyForAnotherPage) {
  fw::Window w;
  auto p = std::make_unique<fw::PagePanel>();
  fw::PagePanel* panel = p.get();
  w.AddControl("pages", std::move(p));
  auto c = std::make_unique<fw::Canvas>();
  fw::Canvas* onPage2 = c.get();
  w.AddControl("c", std::move(c));
  onPage2->SetInitialParent("pages");
  onPage2->SetTabPanelIndex(3);
  panel->SetPanelCount(4);

  std::vector<int> seen;  // the page each Change saw, and what it saw shown
  bool shownDuringChange = false;
  panel->InstallEventHandler<void()>("Change", [&] {
    seen.push_back(panel->Value());
    shownDuringChange = onPage2->IsShown();
  });
  struct Step {
    int set;
    std::vector<int> seen;
  };
  for (Step s : {Step{0, {}}, Step{2, {2}}, Step{2, {2}}, Step{1, {2, 1}}, Step{1, {2, 1}}}) {
    panel->SetValue(s.set);  // synchronous: the handler has run when SetValue returns
    EXPECT_EQ(seen, s.seen);
  }
  panel->SetValue(2);
  EXPECT_TRUE(shownDuringChange);  // the new page already shows when Change runs

  // Applying a design-time value raises nothing.
  seen.clear();
  {
    fw::Object::EventSuppressor quiet(*panel);
    panel->SetPropertyByKey(fw::PagePanel::Class().KeyOf("Value"), int32_t{0});
  }
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(panel->Value(), 0);
  EXPECT_FALSE(onPage2->IsShown());
}

TEST(PagePanel, OwnEnabledKeyAndValueKeys) {
  const fw::ClassInfo& c = fw::PagePanel::Class();
  EXPECT_EQ(c.KeyOf("Enabled"), 0x20);
  EXPECT_EQ(c.KeyOf("Value"), 0x21);
  EXPECT_EQ(c.KeyOf("PanelCount"), 0x22);
  fw::PagePanel panel;
  panel.SetPropertyByKey(0x20, false);
  EXPECT_FALSE(panel.Enabled());
}
