#include <gtest/gtest.h>

#include <QCursor>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/PDSliderClass.h"
#include "framework/ClassRegistry.h"
#include "framework/DesignerRecord.h"
#include "framework/RecordBuilder.h"
#include "framework/System.h"
#include "fakes/FakeOverlayWindow.h"

namespace {

TEST(PDSliderClass, MovesTheOverlayToTheMouseBeforeTheOwnerHearsOfTheChange) {
  pd::App app;
  app.Install();
  auto log = std::make_shared<pf::FakeOverlayWindow::Log>();
  pd::PDSliderClass slider;
  slider.SetMinimum(0);
  slider.SetMaximum(100);
  std::vector<std::string> order;
  slider.InstallEventHandler<void()>("ValueChanged", std::function<void()>([&] {
                                       order.push_back("owner at " + std::to_string(log->lines.size()));
                                     }));

  // No overlay yet: only the owner hears of the change.
  slider.SetValue(10);
  EXPECT_EQ(order, (std::vector<std::string>{"owner at 0"}));

  // An overlay, hidden or not: it is put at the mouse first.
  app.cursOverlayWindow = std::make_shared<pf::FakeOverlayWindow>(log);
  QCursor::setPos(321, 123);
  log->lines.clear();
  order.clear();
  slider.SetValue(20);
  const std::vector<std::string> moves{"left " + std::to_string(fw::System::MouseX()),
                                       "top " + std::to_string(fw::System::MouseY())};
  EXPECT_EQ(log->lines, moves);
  EXPECT_EQ(order, (std::vector<std::string>{"owner at 2"}));
  // The same value again changes nothing and moves nothing.
  slider.SetValue(20);
  EXPECT_EQ(log->lines.size(), 2u);
}

// Design-time values raise no events: a record's Value neither moves the overlay nor reaches
// the owner.
TEST(PDSliderClass, RecordMovesNothing) {
  pd::App app;
  app.Install();
  auto log = std::make_shared<pf::FakeOverlayWindow::Log>();
  app.cursOverlayWindow = std::make_shared<pf::FakeOverlayWindow>(log);
  log->lines.clear();
  pd::PDSliderClass slider;
  int heard = 0;
  slider.InstallEventHandler<void()>("ValueChanged", std::function<void()>([&] { ++heard; }));
  fw::DesignerRecord::Apply(
      slider, fw::RecordBuilder(pd::PDSliderClass::Class()).Int("Value", 40).Int("Maximum", 100).Bytes());
  EXPECT_EQ(slider.Value(), 40);
  EXPECT_TRUE(log->lines.empty());
  EXPECT_EQ(heard, 0);
}

TEST(PDSliderClass, IsMadeByItsClassName) {
  pd::PDSliderClass::Register();
  auto object = fw::ClassRegistry::New("PDSliderClass");
  ASSERT_NE(dynamic_cast<pd::PDSliderClass*>(object.get()), nullptr);
  EXPECT_EQ(object->GetClass().Name(), "PDSliderClass");
}

}  // namespace
