// The main window built on the test resources with an installed application object, the
// fake user-interface lock and a recording speech output: what the behaviour tests of the
// window need. The documents folder is a fresh folder of the test; the shared random
// generator is seeded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Date.h"
#include "framework/PagePanel.h"
#include "framework/Random.h"
#include "fakes/RecordingSpeechOutput.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "mainwindow/backgroundWindow.h"
#include "fakes/FakeResourceFork.h"
#include "fakes/FakeSystemUIMode.h"
#include "support/PlatformServices.h"
#include "support/ScratchDir.h"

namespace mainwindow_behaviour {

class MainWindowBehaviour : public testing::Test {
 protected:
  void SetUp() override {
    pd::backgroundWindow::Release();
    pd::ReleasePictures();
    pf::ResourceFork::Install(fork_);
    pf::SystemUIMode::Install(lock_);
    fw::SpeechOutput::Install(speech_);
    app_ = std::make_unique<pd::App>();
    app_->Install();
    app_->docsFolder = fw::FolderItem::FromPath(scratch_ / "Pippadoon");
    std::filesystem::create_directories(scratch_ / "Pippadoon");
    app_->randGlobal = std::make_shared<fw::Random>(20261212u);
  }

  void TearDown() override {
    pd::backgroundWindow::Release();
    pd::ReleasePictures();
    app_.reset();
    fw::Date::SetClockForTest(nullptr);
    testing_support::ResetPlatformServices();
  }

  pd::backgroundWindow& Window() { return pd::backgroundWindow::Get(); }

  template <typename T = fw::RectControl>
  T& Control(const std::string& name) {
    auto* control = Window().Find<T>(name);
    if (control == nullptr) throw std::logic_error("no control " + name);
    return *control;
  }
  // A member of an embedded panel: "KeyboardWindow1.Timer1".
  template <typename T>
  T& Member(const std::string& path) {
    auto dot = path.find('.');
    auto& panel = Control<fw::Window>(path.substr(0, dot));
    auto* member = panel.Find<T>(path.substr(dot + 1));
    if (member == nullptr) throw std::logic_error("no member " + path);
    return *member;
  }

  int Page() { return Control<fw::PagePanel>("mainPanel").Value(); }
  std::string Hint() { return Control<fw::StaticText>("drawHintText").Text(); }

  // The window's cursor by name: "arrow", "hand", "cancel" or "none" (the fake resources give
  // each cursor its id modulo 16 as the hot spot's x).
  std::string CursorName() {
    auto cursor = Window().GetMouseCursor();
    if (cursor == nullptr) return "none";
    if (cursor->IsStandard())
      return cursor->StandardShape() == fw::MouseCursor::Standard::Arrow ? "arrow" : "other";
    if (cursor->HotX() == 171 % 16) return "hand";
    if (cursor->HotX() == 168 % 16) return "cancel";
    return "other";
  }

  testing_support::ScratchDir scratch_;
  std::shared_ptr<pf::FakeResourceFork> fork_ = std::make_shared<pf::FakeResourceFork>();
  std::shared_ptr<pf::FakeSystemUIMode> lock_ = std::make_shared<pf::FakeSystemUIMode>();
  std::shared_ptr<fw::RecordingSpeechOutput> speech_ = std::make_shared<fw::RecordingSpeechOutput>();
  std::unique_ptr<pd::App> app_;
};

}  // namespace mainwindow_behaviour
