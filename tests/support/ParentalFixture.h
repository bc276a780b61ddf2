// A running program for the parental panels' tests: an installed App with a preferences file
// location in a scratch folder, the real main window linked as App's main window and shown
// (offscreen), fake resources, overlay and sound volume, and cheap password hashing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "app/PreferencesFile.h"
#include "assets/Pictures.h"
#include "framework/FolderItem.h"
#include "framework/PagePanel.h"
#include "framework/Random.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "mainwindow/backgroundWindow.h"
#include "parental/parentQuitWindow.h"
#include "parental/parentSettingsWindow.h"
#include "fakes/FakeOverlayWindow.h"
#include "fakes/FakeResourceFork.h"
#include "fakes/FakeSoundVolume.h"
#include "platform/OverlayWindow.h"
#include "platform/PasswordHash.h"
#include "platform/SoundVolume.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"
#include "support/ScratchDir.h"

namespace testing_support {

// Each test builds its own App and main window in SetUp after the fakes are in place; TearDown
// takes them down and hands the services back through ResetPlatformServices, so the next SetUp
// starts from the same services.
class ParentalFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Minimum cost keeps the password hashing in these tests cheap.
    pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Minimum);
    // Pictures left from an earlier test are dropped before the fake resource fork goes in, so
    // none were loaded from another test's fork.
    pd::ReleasePictures();
    pf::ResourceFork::Install(std::make_shared<pf::FakeResourceFork>(52, 68));
    pf::FakeOverlayWindow::InstallInto(overlays_);
    pf::SoundVolume::Install(volume_);
    app_ = std::make_unique<pd::App>();
    app_->Install();
    app_->appVersion = "2.1";
    // A fixed seed gives the same random sequence in every run.
    app_->randGlobal = std::make_shared<fw::Random>(7);
    // Preferences are read from and written to the test's scratch folder, never a real user's.
    app_->prefFileLocation = fw::FolderItem::FromPath(PrefsPath());
    pd::backgroundWindow::LinkAsMainWindow();
    ShowAndWait(Main());
  }

  void TearDown() override {
    // The main window link is released and unlinked before the App is destroyed.
    pd::MainWindowLink::Release();
    pd::MainWindowLink::Unlink();
    app_.reset();
    pd::ReleasePictures();
    // The cursor is shown again in case a test hid it, so StandardPointer starts from a visible
    // cursor in the next test.
    fw::System::Cursors().Show();
    // This also drops the fake resource fork, overlay windows and sound volume installed in SetUp.
    testing_support::ResetPlatformServices();
  }

  std::string PrefsPath() const { return (scratch_.Path() / pd::PreferencesFile::kFileName).string(); }

  pd::backgroundWindow& Main() { return pd::backgroundWindow::Get(); }
  fw::PagePanel& MainPanel() { return *Main().Find<fw::PagePanel>("mainPanel"); }
  fw::Timer& QuitTimer() { return *Main().Find<fw::Timer>("QuitTimer"); }
  pd::parentQuitWindow& QuitPanel() { return *Main().Find<pd::parentQuitWindow>("parentQuitWindow1"); }
  pd::parentSettingsWindow& Settings() {
    return *Main().Find<pd::parentSettingsWindow>("parentSettingsWindow1");
  }
  template <class T>
  T& QuitMember(const char* name) {
    T* found = QuitPanel().Find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  template <class T>
  T& SettingsMember(const char* name) {
    T* found = Settings().Find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // False when the cursor is hidden, when the App has no cursor, or when its cursor is a custom
  // one or a standard shape other than the arrow.
  bool StandardPointer() const {
    auto cursor = app_->GetMouseCursor();
    return !fw::System::Cursors().Hidden() && cursor != nullptr && cursor->IsStandard() &&
           cursor->StandardShape() == fw::MouseCursor::Standard::Arrow;
  }

  ScratchDir scratch_;
  // The log the fake overlay windows record into, shared through InstallInto so tests can read it.
  std::shared_ptr<pf::FakeOverlayWindow::Log> overlays_ = std::make_shared<pf::FakeOverlayWindow::Log>();
  std::shared_ptr<pf::FakeSoundVolume> volume_ = std::make_shared<pf::FakeSoundVolume>();
  std::unique_ptr<pd::App> app_;
};

}  // namespace testing_support
