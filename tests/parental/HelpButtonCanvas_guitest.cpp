// The picture help button: pressed from the mouse-down to the mouse-up, one Action at every
// release wherever it happens, and its pictures shaped by the common mask.
#include <gtest/gtest.h>

#include <memory>

#include "assets/Pictures.h"
#include "framework/Picture.h"
#include "framework/Window.h"
#include "parental/HelpButtonCanvas.h"
#include "fakes/FakeResourceFork.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace {

// Each test gets a 200 by 100 window holding one 23 by 23 help button at (20, 20), plus an Action
// handler that counts into actions_. The button's pictures are built from a newly installed
// resource fork and share a mask drawn here. SetUp releases pictures kept from earlier tests so
// they are built again from this fork and mask. TearDown destroys the window before it releases
// the pictures and resets the platform services, so no test sees another test's pictures or
// services.
class HelpButton : public ::testing::Test {
 protected:
  void SetUp() override {
    pd::ReleasePictures();
    pf::ResourceFork::Install(std::make_shared<pf::FakeResourceFork>(23, 23));
    // A mask that is opaque except for a clear corner.
    fw::Graphics& mask = pd::MacHelpButMask()->GetGraphics();
    // Black goes over the whole mask, then white over its 4 by 4 top-left corner. In window
    // coordinates that corner covers (20, 20) to (23, 23), so pixel (21, 21) shows the window
    // behind the button and (31, 31) shows the picture.
    mask.ForeColor = fw::Color(0, 0, 0);
    mask.FillRect(0, 0, 23, 23);
    mask.ForeColor = fw::Color(255, 255, 255);
    mask.FillRect(0, 0, 4, 4);
    window_ = std::make_unique<fw::Window>();
    window_->SetWidth(200);
    window_->SetHeight(100);
    auto button = std::make_unique<pd::HelpButtonCanvas>();
    button_ = button.get();
    button_->SetLeft(20);
    button_->SetTop(20);
    button_->SetWidth(23);
    button_->SetHeight(23);
    window_->AddControl("HelpButtonCanvas1", std::move(button));
    // The handler goes in after the window owns the control and before Construct. Its lambda
    // captures this, so the fixture must outlive the window, and TearDown resets the window first.
    button_->InstallEventHandler<void()>("Action", std::function<void()>([this] { ++actions_; }));
    window_->Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(*window_));
  }
  void TearDown() override {
    window_.reset();
    pd::ReleasePictures();
    testing_support::ResetPlatformServices();
  }

  std::unique_ptr<fw::Window> window_;
  pd::HelpButtonCanvas* button_ = nullptr;
  int actions_ = 0;
};

TEST_F(HelpButton, PressedUntilReleasedAndOneActionPerRelease) {
  EXPECT_FALSE(button_->isDown);
  EXPECT_TRUE(pd::MacHelpButUp()->HasMask());
  EXPECT_TRUE(pd::MacHelpButDown()->HasMask());
  const fw::Color up = pf::FakeResourceFork::ColorFor(314);
  const fw::Color down = pf::FakeResourceFork::ColorFor(312);
  // Pixel (5, 5) lies outside the button, so it samples the window's own background, which the
  // masked corner must match.
  const fw::Color background = testing_support::PixelAt(testing_support::Grab(*window_), 5, 5);
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(*window_), 31, 31), up);
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(*window_), 21, 21), background) << "masked out";

  testing_support::MousePress(*window_, 30, 30);
  EXPECT_TRUE(button_->isDown);
  testing_support::MouseMove(*window_, 150, 80);  // dragged off: still pressed
  EXPECT_TRUE(button_->isDown);
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(*window_), 31, 31), down);
  testing_support::MouseRelease(*window_, 150, 80);
  EXPECT_FALSE(button_->isDown);
  EXPECT_EQ(actions_, 1);
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(*window_), 31, 31), up);

  testing_support::Click(*window_, 30, 30);
  EXPECT_EQ(actions_, 2);
}

}  // namespace
