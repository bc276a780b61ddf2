// The main window on the test resources, linked as the application's main window, with a
// documents folder holding the kinds' sub-folders: what the save dialog, the drawers and the
// writing page need. Helpers open the save dialog, name a document and read the folders.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainWindowLink.h"
#include "documents/savePartWindow.h"
#include "framework/EditField.h"
#include "framework/OwnedWindows.h"
#include "framework/PushButton.h"
#include "mainwindow/MainWindowBehaviour.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"

namespace documents_fixture {

namespace fs = std::filesystem;

class DocumentsFixture : public mainwindow_behaviour::MainWindowBehaviour {
 protected:
  void SetUp() override {
    MainWindowBehaviour::SetUp();
    for (const char* sub : {"Write", "Paint", "Draw", "Notes"}) fs::create_directories(Docs() / sub);
    pd::backgroundWindow::LinkAsMainWindow();
  }
  void TearDown() override {
    for (fw::Window* w : fw::Window::OpenWindows()) {
      if (w != pd::backgroundWindow::Existing()) w->Close();
    }
    testing_support::RunEventsFor(1);
    pd::MainWindowLink::Unlink();
    MainWindowBehaviour::TearDown();
  }

  fs::path Docs() const { return scratch_.Path() / "Pippadoon"; }

  // The regular files of a sub-folder and their names, sorted (hidden ones included).
  std::vector<std::string> Files(const char* sub) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Docs() / sub)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(scratch_.Path())) {
      all.push_back(fs::relative(e.path(), scratch_.Path()).string());
    }
    std::sort(all.begin(), all.end());
    return all;
  }

  pd::savePartWindow& OpenSaveDialog(const char* kind) {
    auto* dialog = fw::NewWindow<pd::savePartWindow>(kind);
    testing_support::ShowAndWait(*dialog);
    return *dialog;
  }
  template <class T>
  static T& In(fw::Window& window, const char* name) {
    T* found = window.Find<T>(name);
    if (found == nullptr) throw std::logic_error(std::string("no member ") + name);
    return *found;
  }
  static std::string Message(fw::Window& dialog) { return In<fw::StaticText>(dialog, "saveText").Text(); }
  // Whether `window` is still open. Compares addresses only: a closed dialog may already be
  // released.
  static bool StillOpen(const fw::Window* window) {
    const auto open = fw::Window::OpenWindows();
    return std::find(open.begin(), open.end(), window) != open.end();
  }
  // Types the name into the dialog's field (as set text) and presses Save. True when the
  // dialog closed (it must not be touched then).
  static bool SaveAs(pd::savePartWindow& dialog, const std::string& name) {
    In<fw::EditField>(dialog, "fileName").SetText(name);
    In<fw::PushButton>(dialog, "saveButton").Push();
    return !StillOpen(&dialog);
  }
};

}  // namespace documents_fixture
