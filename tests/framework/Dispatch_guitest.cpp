// Event methods that program classes override (Event_MouseDown, Event_ValueChanged,
// Event_Action …) run through the dispatch guard like bound handlers: an exception in one ends
// it, is reported, and never reaches the toolkit's event loop or the code that set a value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <stdexcept>

#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Dispatch.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/Slider.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

// Thrown by each override below, so every guarded call has exactly one exception to swallow.
struct Failure : std::runtime_error {
  Failure() : std::runtime_error("event method failed") {}
};

class FailingCanvas : public fw::Canvas {
 public:
  bool Event_MouseDown(int, int) override { throw Failure(); }
  void Event_MouseEnter() override { throw Failure(); }
};

class FailingSlider : public fw::Slider {
 public:
  // Counts entries into the override, so a test can tell an event that was suppressed from one
  // that ran and was swallowed.
  int runs = 0;
  void Event_ValueChanged() override {
    ++runs;
    throw Failure();
  }
};

class FailingButton : public fw::PushButton {
 public:
  void Event_Action() override { throw Failure(); }
};

class FailingCheckBox : public fw::CheckBox {
 public:
  int runs = 0;
  void Event_Action() override {
    ++runs;
    throw Failure();
  }
};

class FailingPagePanel : public fw::PagePanel {
 public:
  void Event_Change() override { throw Failure(); }
};

// Gives ownership of a new T to the window and answers the pointer taken before the move. It
// places the control at 10,10 with a size of 120 by 30, inside the 300 by 200 window.
template <class T>
T* Place(fw::Window& w, const fw::String& name) {
  auto object = std::make_unique<T>();
  T* raw = object.get();
  w.AddControl(name, std::move(object));
  raw->SetLeft(10);
  raw->SetTop(10);
  raw->SetWidth(120);
  raw->SetHeight(30);
  return raw;
}

class EventMethodGuard : public testing::Test {
 protected:
  // The window is constructed here, before any test places controls on it.
  void SetUp() override {
    window.SetWidth(300);
    window.SetHeight(200);
    window.Construct();
  }
  // Runs `act` and answers how many exceptions the guard swallowed meanwhile; an exception
  // that got past the guard fails the test.
  template <class F>
  int Swallowed(F&& act) {
    const int before = fw::Dispatch::SwallowedCount();
    EXPECT_NO_THROW(act());
    return fw::Dispatch::SwallowedCount() - before;
  }
  fw::Window window;
};

TEST_F(EventMethodGuard, ToolkitInputReachesOverriddenMouseMethodsThroughTheGuard) {
  FailingCanvas* canvas = Place<FailingCanvas>(window, "canvas");
  QWidget* widget = testing_support::WidgetOf(*canvas);
  const QPointF at(5, 5);
  // sendEvent delivers the event at once, so the swallowed exception is counted inside the lambda.
  // The local point 5,5 lies inside the 120 by 30 canvas.
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  EXPECT_EQ(Swallowed([&] { QApplication::sendEvent(widget, &press); }), 1);
  // Entering runs the Event_MouseEnter override, which also throws once.
  QEnterEvent enter(at, at, widget->mapToGlobal(at));
  EXPECT_EQ(Swallowed([&] { QApplication::sendEvent(widget, &enter); }), 1);
}

TEST_F(EventMethodGuard, ValueChangesByUserAndByCodeRunTheOverrideGuarded) {
  FailingSlider* slider = Place<FailingSlider>(window, "slider");
  // Raises the maximum so that 4 and 6 lie within the slider's range.
  slider->SetMaximum(10);
  auto* qt = static_cast<QSlider*>(testing_support::WidgetOf(*slider));
  // Setting the toolkit widget directly stands for a move by the user. The value still reads 4
  // afterwards, so the exception does not undo the change.
  EXPECT_EQ(Swallowed([&] { qt->setValue(4); }), 1);  // the user's move
  EXPECT_EQ(slider->Value(), 4);
  EXPECT_EQ(Swallowed([&] { slider->SetValue(6); }), 1);
  EXPECT_EQ(slider->Value(), 6);

  FailingCheckBox* box = Place<FailingCheckBox>(window, "box");
  // Setting the value from code runs Event_Action once, and the box still ends up checked.
  EXPECT_EQ(Swallowed([&] { box->SetValue(true); }), 1);
  EXPECT_TRUE(box->Value());

  FailingPagePanel* pages = Place<FailingPagePanel>(window, "pages");
  // With three panels, 2 is a page the panel can take.
  pages->SetPanelCount(3);
  EXPECT_EQ(Swallowed([&] { pages->SetValue(2); }), 1);
  EXPECT_EQ(pages->Value(), 2);
}

TEST_F(EventMethodGuard, ClickedButtonRunsTheOverrideGuarded) {
  FailingButton* button = Place<FailingButton>(window, "button");
  // The click goes through real toolkit input, so the window must be on screen first.
  ASSERT_TRUE(testing_support::ShowAndWait(window));
  EXPECT_EQ(Swallowed([&] { QTest::mouseClick(testing_support::WidgetOf(*button), Qt::LeftButton); }), 1);
  // Push from code takes the same guarded path as the click.
  EXPECT_EQ(Swallowed([&] { button->Push(); }), 1);
}

TEST_F(EventMethodGuard, SuppressedEventsDoNotRunTheOverride) {
  FailingSlider* slider = Place<FailingSlider>(window, "slider");
  FailingCheckBox* box = Place<FailingCheckBox>(window, "box");
  {
    // Both suppressors last only until the end of this block.
    fw::Object::EventSuppressor quietSlider(*slider);
    fw::Object::EventSuppressor quietBox(*box);
    EXPECT_EQ(Swallowed([&] {
                slider->SetValue(1);
                box->SetValue(true);
              }),
              0);
  }
  // Zero runs shows that the overrides were never called, not merely caught, yet both values still
  // changed.
  EXPECT_EQ(slider->runs, 0);
  EXPECT_EQ(box->runs, 0);
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_TRUE(box->Value());
}

}  // namespace
