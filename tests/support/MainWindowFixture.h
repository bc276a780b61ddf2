// The main window of the program as the window and the pages' tests use it. Each test gets a
// private documents folder and preferences file, an installed App, and a recording fake of
// every platform service the desk reaches (installed through each service's own Install, so a
// test replaces one the same way). The main window is built on the first call of Window()
// unless the options show it before the test. TearDown closes the windows the test left open,
// releases the main window and the App, and hands every fake back through
// ResetPlatformServices.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/DocumentKind.h"
#include "fakes/FakeDelay.h"
#include "fakes/FakeNetworkStatus.h"
#include "fakes/FakeOverlayWindow.h"
#include "fakes/FakeResourceFork.h"
#include "fakes/FakeSessionKind.h"
#include "fakes/FakeSoundVolume.h"
#include "fakes/FakeSystemUIMode.h"
#include "fakes/FakeVideoInputProbe.h"
#include "fakes/RecordingSpeechOutput.h"
#include "framework/PagePanel.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "mainwindow/backgroundWindow.h"
#include "support/ScratchDir.h"

namespace pd {
class DrawingCanvas;
class parentSettingsWindow;
class savePartWindow;
}  // namespace pd

namespace testing_support {

// What a suite needs of the desk before its tests start.
struct MainWindowOptions {
  // Linked as the application's main window: the areas reach it through MainWindowLink.
  bool linked = false;
  // Built and shown (offscreen) before the test, as the running program shows it.
  bool shown = false;
  // The App holds what its start-up sets: the documents folder, the preferences file, the
  // version and the seeded generator. Off for the tests of the start-up itself.
  bool appStarted = true;
  // The documents folder holds the kinds' sub-folders ("Write", "Paint", "Draw", "Notes").
  bool kindFolders = false;
  // The size of every picture the fake resources answer.
  int pictureWidth = 8;
  int pictureHeight = 8;
  // The seed of the shared random generator.
  uint32_t seed = 20261212u;

  // The program as the child meets it, linked and shown (52 x 68 pictures, seed 7).
  static MainWindowOptions RunningDesk() {
    return {.linked = true, .shown = true, .pictureWidth = 52, .pictureHeight = 68, .seed = 7};
  }
};

class MainWindowFixture : public ::testing::Test {
 protected:
  explicit MainWindowFixture(MainWindowOptions options = {}) : options_(options) {}

  void SetUp() override;
  void TearDown() override;

  // ---- The main window and its controls.
  pd::backgroundWindow& Window() { return pd::backgroundWindow::Get(); }
  template <typename T = fw::RectControl>
  T& Control(const std::string& name) {
    return In<T>(Window(), name);
  }
  // A member of an embedded panel: "KeyboardWindow1.Timer1".
  template <typename T>
  T& Member(const std::string& path) {
    const auto dot = path.find('.');
    return In<T>(Control<fw::Window>(path.substr(0, dot)), path.substr(dot + 1));
  }
  // The control `name` of `window`; a missing one fails the test.
  template <typename T>
  static T& In(fw::Window& window, const std::string& name) {
    T* found = window.Find<T>(name);
    if (found == nullptr) throw std::logic_error("no control " + name);
    return *found;
  }

  fw::PagePanel& MainPanel() { return Control<fw::PagePanel>("mainPanel"); }
  int Page() { return MainPanel().Value(); }
  // Shows a page as its launcher would, without the launcher's other steps.
  void ShowPage(int page) { MainPanel().SetValue(page); }
  std::string Hint() { return Control<fw::StaticText>("drawHintText").Text(); }
  pd::DrawingCanvas& Painting();
  pd::parentSettingsWindow& Settings();
  template <class T>
  T& SettingsMember(const std::string& name) {
    return Member<T>("parentSettingsWindow1." + name);
  }

  // ---- The pointer.
  // The window's cursor by name: "arrow", "hand", "cancel" or "none" (the fake resources give
  // each cursor its id modulo 16 as the hot spot's x).
  std::string CursorName();
  // The standard arrow shows (the application's cursor, not hidden).
  bool StandardPointer() const;

  // ---- Windows besides the main window.
  // Keeps `window` alive until TearDown, which closes it.
  template <class W>
  std::shared_ptr<W> Keep(std::shared_ptr<W> window) {
    kept_.push_back(window);
    return window;
  }
  pd::savePartWindow& OpenSaveDialog(pd::DocumentKind kind);
  static std::string Message(fw::Window& dialog);
  // Whether `window` is still open. Compares addresses only: a closed dialog may already be
  // released.
  static bool StillOpen(const fw::Window* window);
  // Types the name into the dialog's field (as set text) and presses Save. True when the
  // dialog closed (it must not be touched then).
  static bool SaveAs(pd::savePartWindow& dialog, const std::string& name);

  // ---- The private folders.
  // The documents folder, "Pippadoon" in scratch_.
  std::filesystem::path Docs() const { return scratch_.Path() / "Pippadoon"; }
  // The preferences file, in a folder of its own (scratch_ holds only what the test and the
  // documents put there).
  std::string PrefsPath() const;
  // The regular files of a sub-folder of the documents folder and their names, sorted
  // (hidden ones included).
  std::vector<std::string> Files(const char* sub) const;
  // Everything in scratch_, relative to it, sorted.
  std::vector<std::string> AllFiles() const;

  ScratchDir scratch_;
  ScratchDir preferences_;
  std::shared_ptr<pf::FakeResourceFork> fork_;
  std::shared_ptr<pf::FakeSystemUIMode> lock_ = std::make_shared<pf::FakeSystemUIMode>();
  std::shared_ptr<fw::RecordingSpeechOutput> speech_ = std::make_shared<fw::RecordingSpeechOutput>();
  std::shared_ptr<pf::FakeOverlayWindow::Log> overlays_ = std::make_shared<pf::FakeOverlayWindow::Log>();
  // No camera unless a test installs another probe.
  std::shared_ptr<pf::FakeVideoInputProbe> probe_ = std::make_shared<pf::FakeVideoInputProbe>(false);
  // Pauses return at once (no key blink waits).
  std::shared_ptr<pf::FakeDelay> delay_ = std::make_shared<pf::FakeDelay>();
  // A connection is up.
  std::shared_ptr<pf::FakeNetworkStatus> network_ =
      std::make_shared<pf::FakeNetworkStatus>(pf::NetworkStatus::kNoPPPStatus, "192.0.2.7");
  std::shared_ptr<pf::FakeSoundVolume> volume_ = std::make_shared<pf::FakeSoundVolume>();
  // An X11 session, whatever session the tests run in.
  std::shared_ptr<pf::FakeSessionKind> session_ = std::make_shared<pf::FakeSessionKind>(false);
  std::unique_ptr<pd::App> app_;

 private:
  void CloseOtherWindows();

  MainWindowOptions options_;
  std::vector<std::shared_ptr<fw::Window>> kept_;
};

}  // namespace testing_support
