// The running desk for the accessories' panel tests: an installed App, the real main window
// linked and shown (offscreen), fake resources and overlay, the recording pause (no key blink
// waits) and a network status that reports a connection. Each panel is reached as the child
// reaches it: through the main window's launcher and its page.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "accessories/calculatorWindow.h"
#include "accessories/dictWindow.h"
#include "app/App.h"
#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "fakes/FakeDelay.h"
#include "fakes/FakeNetworkStatus.h"
#include "fakes/FakeOverlayWindow.h"
#include "fakes/FakeResourceFork.h"
#include "framework/PagePanel.h"
#include "framework/Random.h"
#include "framework/System.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/Delay.h"
#include "platform/NetworkStatus.h"
#include "platform/OverlayWindow.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace testing_support {

class AccessoriesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pd::ReleasePictures();
    pf::ResourceFork::Install(std::make_shared<pf::FakeResourceFork>(52, 68));
    pf::FakeOverlayWindow::InstallInto(overlays_);
    pf::Delay::Install(delay_);
    pf::NetworkStatus::Install(network_);
    app_ = std::make_unique<pd::App>();
    app_->Install();
    app_->appVersion = "2.1";
    app_->randGlobal = std::make_shared<fw::Random>(7);
    pd::backgroundWindow::LinkAsMainWindow();
    ShowAndWait(Main());
  }

  void TearDown() override {
    pd::MainWindowLink::Release();
    pd::MainWindowLink::Unlink();
    app_.reset();
    pd::ReleasePictures();
    fw::System::Cursors().Show();
    testing_support::ResetPlatformServices();
  }

  pd::backgroundWindow& Main() { return pd::backgroundWindow::Get(); }
  fw::PagePanel& MainPanel() { return *Main().Find<fw::PagePanel>("mainPanel"); }
  pd::calculatorWindow& Calculator() { return *Main().Find<pd::calculatorWindow>("calculatorWindow1"); }
  pd::dictWindow& Dictionary() { return *Main().Find<pd::dictWindow>("dictWindow1"); }

  template <class T>
  T& In(fw::Window& panel, const char* name) {
    T* found = panel.Find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  std::shared_ptr<pf::FakeOverlayWindow::Log> overlays_ = std::make_shared<pf::FakeOverlayWindow::Log>();
  std::shared_ptr<pf::FakeDelay> delay_ = std::make_shared<pf::FakeDelay>();
  std::shared_ptr<pf::FakeNetworkStatus> network_ = std::make_shared<pf::FakeNetworkStatus>(
      pf::NetworkStatus::kNoPPPStatus, "192.0.2.7");
  std::unique_ptr<pd::App> app_;
};

}  // namespace testing_support
