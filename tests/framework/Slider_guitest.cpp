/*
 * Checks that fw::Slider keeps its value inside its range and raises ValueChanged once per real
 * change, that user moves on the QSlider beneath it raise the event while the knob is held or only
 * on release depending on LiveScroll, and that properties set by key under an event suppressor
 * reach the widget without raising anything. Each test builds its own slider and attaches its
 * handler through InstallEventHandler before acting on it.
 */
#include <gtest/gtest.h>

#include <QSlider>

#include "framework/Slider.h"
#include "support/GuiKit.h"

namespace {
// Reaches the QSlider that fw::Slider shows; the static_cast relies on the widget behind a Slider
// being a QSlider.
QSlider* SliderOf(fw::Slider& s) {
  return static_cast<QSlider*>(testing_support::WidgetOf(s));
}
}  // namespace

// Value stays in the range; when Maximum drops below Minimum, Maximum wins. Each step states
// the value after it and whether ValueChanged was raised.
TEST(Slider, ValueFollowsTheRangeAndChangesAreRaisedOnce) {
  // Which setter a step calls; the switch below maps each to SetMinimum, SetValue or SetMaximum.
  enum class Set { Minimum, Value, Maximum };
  struct Step {
    const char* what;
    Set set;
    int to;
    int value;
    bool raised;
  };
  // Traced: with the value at 2 and the minimum at 1, Maximum 0 drops the value to 0 and raises
  // the event; Value 1 then stays at 0, since the maximum of 0 wins over the minimum; Maximum 1
  // brings the range back and the value rises to the minimum, 1.
  const Step steps[] = {
      {"start of the notes slider", Set::Maximum, 3, 0, false},
      {"minimum pulls the value up", Set::Minimum, 1, 1, true},
      {"the value it has", Set::Value, 1, 1, false},
      {"a value in range", Set::Value, 3, 3, true},
      {"above the maximum", Set::Value, 9, 3, false},
      {"below the minimum", Set::Value, -4, 1, true},
      {"back up", Set::Value, 3, 3, true},
      {"maximum lowered below the value", Set::Maximum, 2, 2, true},
      {"maximum raised leaves the value", Set::Maximum, 5, 2, false},
      {"maximum below the minimum", Set::Maximum, 0, 0, true},
      {"value set within an empty range", Set::Value, 1, 0, false},
      {"maximum back to one: the minimum pulls the value up", Set::Maximum, 1, 1, true},
  };
  fw::Slider s;
  int raised = 0;
  // Starts at -100, a value no step expects, so a handler that never ran cannot pass the check on
  // the value it saw.
  int seenValue = -100;
  s.InstallEventHandler<void()>("ValueChanged", [&] {
    ++raised;
    seenValue = s.Value();
  });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Reset before each step so a step counts only its own raises, which must be exactly 0 or 1.
    raised = 0;
    switch (step.set) {
      case Set::Minimum:
        s.SetMinimum(step.to);
        break;
      case Set::Value:
        s.SetValue(step.to);
        break;
      case Set::Maximum:
        s.SetMaximum(step.to);
        break;
    }
    EXPECT_EQ(s.Value(), step.value);
    EXPECT_EQ(raised, step.raised ? 1 : 0);
    // Checked only when raised, since seenValue keeps the last raised value otherwise.
    if (step.raised) {
      EXPECT_EQ(seenValue, step.value);  // the handler sees the new value
    }
  }
}

// Both ways the handler sees 12 exactly once: at once while the knob is held when live, only on
// release when not. The arrow-key action afterwards moves the value from 12 to 13.
TEST(Slider, UserMovesRaiseValueChangedLiveOrOnRelease) {
  for (bool live : {true, false}) {
    SCOPED_TRACE(live);
    fw::Slider s;
    s.SetMinimum(1);
    s.SetMaximum(20);
    s.SetValue(5);
    s.SetLiveScroll(live);
    std::vector<int> seen;
    s.InstallEventHandler<void()>("ValueChanged", [&] { seen.push_back(s.Value()); });
    QSlider* q = SliderOf(s);
    // The position set while the knob is held is the move that tracking governs; with the knob up
    // it would be an ordinary value change.
    q->setSliderDown(true);  // the knob is held
    q->setSliderPosition(12);
    EXPECT_EQ(seen, live ? std::vector<int>{12} : std::vector<int>{});
    q->setSliderDown(false);  // and let go
    EXPECT_EQ(seen, std::vector<int>{12});
    EXPECT_EQ(s.Value(), 12);
    q->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow key
    EXPECT_EQ(s.Value(), 13);
  }
}

// All six properties are set by key inside the suppressor's block, so loading them raises nothing.
// The test expects 14 to survive although Value is set before Maximum, and LiveScroll true to show
// as tracking on the QSlider.
TEST(Slider, StepsReachTheWidgetAndRecordsRaiseNothing) {
  fw::Slider s;
  int raised = 0;
  s.InstallEventHandler<void()>("ValueChanged", [&] { ++raised; });
  {
    // The suppression lasts only until this block closes; the zero count is checked after it has
    // closed.
    fw::Object::EventSuppressor quiet(s);
    const fw::ClassInfo& c = fw::Slider::Class();
    s.SetPropertyByKey(c.KeyOf("Minimum"), int32_t{8});
    s.SetPropertyByKey(c.KeyOf("Value"), int32_t{14});
    s.SetPropertyByKey(c.KeyOf("Maximum"), int32_t{100});
    s.SetPropertyByKey(c.KeyOf("LineStep"), int32_t{1});
    s.SetPropertyByKey(c.KeyOf("PageStep"), int32_t{5});
    s.SetPropertyByKey(c.KeyOf("LiveScroll"), true);
  }
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(s.Value(), 14);
  QSlider* q = SliderOf(s);
  EXPECT_EQ(q->minimum(), 8);
  EXPECT_EQ(q->maximum(), 100);
  EXPECT_EQ(q->value(), 14);
  EXPECT_EQ(q->pageStep(), 5);
  EXPECT_TRUE(q->hasTracking());
}
