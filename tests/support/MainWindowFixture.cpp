/*
 * Builds and dismantles the desk around each main-window test. SetUp clears what an earlier test
 * left, installs a fake for each platform service, then makes a fresh App and, as the options ask,
 * fills in its start-up state and links and shows the main window. TearDown undoes this. The other
 * helpers find controls by name, read the cursor, drive the save dialog and list produced files.
 */
#include "support/MainWindowFixture.h"

#include <algorithm>

#include "app/MainWindowLink.h"
#include "app/PreferencesFile.h"
#include "assets/Pictures.h"
#include "documents/savePartWindow.h"
#include "framework/Date.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/OwnedWindows.h"
#include "framework/PushButton.h"
#include "framework/Random.h"
#include "framework/System.h"
#include "painting/DrawingCanvas.h"
#include "parental/parentSettingsWindow.h"
#include "platform/camera/NullVideoGrabber.h"
#include "platform/lock/PasswordHash.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace testing_support {

namespace fs = std::filesystem;

void MainWindowFixture::SetUp() {
  // Drops any main window and pictures left by an earlier test, so this test builds them afresh.
  pd::backgroundWindow::Release();
  pd::ReleasePictures();
  pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Minimum);

  // Pictures come at the size the options give: 8 x 8 by default, 52 x 68 for RunningDesk.
  fork_ = std::make_shared<pf::FakeResourceFork>(options_.pictureWidth, options_.pictureHeight);
  pf::ResourceFork::Install(fork_);
  pf::SystemUIMode::Install(lock_);
  fw::SpeechOutput::Install(speech_);
  pf::FakeOverlayWindow::InstallInto(overlays_);
  pf::VideoInputProbe::Install(probe_);
  pf::VideoGrabber::InstallFactory([] { return std::make_shared<pf::NullVideoGrabber>(); });
  pf::Delay::Install(delay_);
  pf::NetworkStatus::Install(network_);
  pf::SoundVolume::Install(volume_);
  pf::SessionKind::Install(session_);

  app_ = std::make_unique<pd::App>();
  app_->Install();
  // With appStarted off, no documents folder is created and the App's start-up fields stay as
  // constructed.
  if (options_.appStarted) {
    fs::create_directories(Docs());
    if (options_.kindFolders) {
      for (const char* sub : {"Write", "Paint", "Draw", "Notes"}) fs::create_directories(Docs() / sub);
    }
    app_->appVersion = "2.1";
    app_->randGlobal = std::make_shared<fw::Random>(options_.seed);
    app_->docsFolder = fw::FolderItem::FromPath(Docs().string());
    app_->prefFileLocation = fw::FolderItem::FromPath(PrefsPath());
  }

  if (options_.linked) pd::backgroundWindow::LinkAsMainWindow();
  // Window() builds the main window here, not at the test's first call.
  if (options_.shown) ShowAndWait(Window());
}

void MainWindowFixture::TearDown() {
  // Other windows are closed, and the events of closing run, while the main window and App still
  // exist.
  CloseOtherWindows();
  pd::backgroundWindow::Release();
  pd::MainWindowLink::Unlink();
  app_.reset();
  pd::ReleasePictures();
  fw::System::Cursors().Show();
  fw::Date::SetClockForTest(nullptr);
  ResetPlatformServices();
}

void MainWindowFixture::CloseOtherWindows() {
  // Close is called only on kept windows not yet closed; the shared pointers keep each one valid
  // until clear().
  for (auto& window : kept_) {
    if (window != nullptr && !window->IsClosed()) window->Close();
  }
  kept_.clear();
  for (fw::Window* window : fw::Window::OpenWindows()) {
    if (window != pd::backgroundWindow::Existing()) window->Close();
  }
  // At least one pass of the event loop handles what the closes posted.
  RunEventsFor(1);
}

pd::DrawingCanvas& MainWindowFixture::Painting() { return Control<pd::DrawingCanvas>("DrawingCanvas1"); }

pd::parentSettingsWindow& MainWindowFixture::Settings() {
  return Control<pd::parentSettingsWindow>("parentSettingsWindow1");
}

std::string MainWindowFixture::CursorName() {
  auto cursor = Window().GetMouseCursor();
  if (cursor == nullptr) return "none";
  if (cursor->IsStandard()) return cursor->StandardShape() == fw::MouseCursor::Standard::Arrow ? "arrow" : "other";
  // The fake sets a cursor's hot-spot x to its id modulo 16. 171 % 16 gives 11 for the hand and
  // 168 % 16 gives 8 for cancel; any other cursor is "other".
  if (cursor->HotX() == 171 % 16) return "hand";
  if (cursor->HotX() == 168 % 16) return "cancel";
  return "other";
}

bool MainWindowFixture::StandardPointer() const {
  auto cursor = app_->GetMouseCursor();
  return !fw::System::Cursors().Hidden() && cursor != nullptr && cursor->IsStandard() &&
         cursor->StandardShape() == fw::MouseCursor::Standard::Arrow;
}

pd::savePartWindow& MainWindowFixture::OpenSaveDialog(pd::DocumentKind kind) {
  auto* dialog = fw::NewWindow<pd::savePartWindow>(kind);
  ShowAndWait(*dialog);
  return *dialog;
}

std::string MainWindowFixture::Message(fw::Window& dialog) { return In<fw::StaticText>(dialog, "saveText").Text(); }

bool MainWindowFixture::StillOpen(const fw::Window* window) {
  const auto open = fw::Window::OpenWindows();
  return std::find(open.begin(), open.end(), window) != open.end();
}

bool MainWindowFixture::SaveAs(pd::savePartWindow& dialog, const std::string& name) {
  In<fw::EditField>(dialog, "fileName").SetText(name);
  In<fw::PushButton>(dialog, "saveButton").Push();
  return !StillOpen(&dialog);
}

std::string MainWindowFixture::PrefsPath() const {
  return (preferences_.Path() / pd::PreferencesFile::kFileName).string();
}

std::vector<std::string> MainWindowFixture::Files(const char* sub) const {
  std::vector<std::string> names;
  // directory_iterator throws when the sub-folder is missing. Sorting keeps the order independent
  // of the file system.
  for (const auto& e : fs::directory_iterator(Docs() / sub)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> MainWindowFixture::AllFiles() const {
  std::vector<std::string> all;
  // Walks every level, folders included, naming each entry relative to scratch_, e.g.
  // "Pippadoon/Paint" and "Pippadoon/Paint/x".
  for (const auto& e : fs::recursive_directory_iterator(scratch_.Path())) {
    all.push_back(fs::relative(e.path(), scratch_.Path()).string());
  }
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace testing_support
