#include "app/App.h"

#include <cstdio>
#include <vector>

#include "app/DocumentKind.h"
#include "app/FirstRunLink.h"
#include "app/MacSystemVersion.h"
#include "app/MainWindowLink.h"
#include "app/PreferencesFile.h"
#include "app/PreferencesFileReader.h"
#include "app/SystemUILock.h"
#include "app/blackBackdropWindow.h"
#include "assets/Pictures.h"
#include "framework/Dispatch.h"
#include "framework/FolderChooser.h"
#include "framework/FunctionNotFoundException.h"
#include "framework/MessageBox.h"
#include "framework/OutsideFileWriter.h"
#include "framework/OutsideFolder.h"
#include "framework/PagePanel.h"
#include "framework/Random.h"
#include "framework/RectControl.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "framework/UserFolders.h"
#include "platform/lock/DockShell.h"
#include "platform/lock/PasswordHash.h"
#include "platform/screen/OverlayWindow.h"
#include "platform/screen/TransitionConnection.h"

namespace pd {

App::App() {
  fw::BindEvent(*this, "Open", this, &App::Event_KioskOpen);
}

App::~App() = default;

const fw::ClassInfo& App::Class() {
  static const fw::ClassInfo info("App", &KioskApplication::Class(), {}, {});
  return info;
}

App* App::Instance() {
  return dynamic_cast<App*>(fw::Application::Instance());
}

// ---- Start-up.

namespace {
const char* const kProductFolderName = "Pippadoon";

bool Usable(const fw::FolderItemPtr& folder) {
  return folder != nullptr && folder->Exists() && folder->IsWriteable();
}

// A standard folder that a new account may not have yet is made, as the desktop would.
fw::FolderItemPtr StandardFolder(fw::FolderItemPtr folder) {
  if (folder != nullptr && !folder->Exists()) folder->CreateAsFolder();
  return folder;
}

}  // namespace

void App::Event_KioskOpen() {
  PDActivePreferences = PDPreferences{};  // the main window reads it while it is built
  randGlobal = std::make_shared<fw::Random>();
  appVersion = "2.1";
  docsFolder = FindDocumentsFolder();
  if (quitAllowed_) return;  // a termination request answered while the chooser was open
  if (docsFolder == nullptr || !CreateDocumentSubfolders()) {
    FailStart(kNoDocumentsFolderMessage);
    return;
  }
  RemoveUnfinishedDocuments();
  // Building the main window runs its Open, which locks the user interface; it stays hidden
  // until the backdrop stands behind it.
  MainWindowLink::Get().Hide();
  checkPrefs();
  if (firstStart && !quitAllowed_) {
    OpenContinueEvents();
    FirstRunLink::ShowModal();
  }
}

fw::FolderItemPtr App::FindDocumentsFolder() {
  // The system's Documents folder and the framework's are one folder here.
  fw::FolderItemPtr documents = StandardFolder(fw::UserFolders::Documents());
  if (Usable(documents)) {
    fw::FolderItemPtr product = documents->Child(kProductFolderName);
    if (product != nullptr && !product->Exists()) product->CreateAsFolder();
    return product;
  }
  // A chosen folder is used as it is: the kinds' sub-folders go directly into it.
  return fw::SelectFolder("Choose a folder for the documents");
}

void App::RemoveUnfinishedDocuments() {
  for (const DocumentKindRow& kind : DocumentKinds()) {
    const fw::OutsideFolder folder(docsFolder->Path() + "/" + kind.folder);
    fw::OutsideFileWriter::RemoveTemporaries(folder, fw::OutsideFileWriter::kNewFileStem);
  }
}

bool App::CreateDocumentSubfolders() {
  if (!docsFolder->Directory()) return false;
  bool made = true;
  for (const DocumentKindRow& kind : DocumentKinds()) {
    fw::FolderItemPtr child = docsFolder->Child(kind.folder);
    if (child == nullptr || !child->CreateAsFolder()) made = false;
  }
  return made;
}

void App::checkPrefs() {
  fw::FolderItemPtr prefs = StandardFolder(fw::UserFolders::Preferences());
  if (Usable(prefs)) safePrefsFolder = prefs;
  if (safePrefsFolder == nullptr) {
    // Without settings the program cannot run safely (no password): it quits rather than
    // stay hidden with nothing to reach.
    FailStart(kNoPreferencesFolderMessage);
    return;
  }
  // A settings save that a kill or a power cut interrupted leaves its hidden temporary file;
  // the settings file itself is whole either way.
  fw::OutsideFileWriter::RemoveTemporaries(fw::OutsideFolder(safePrefsFolder->Path()),
                                           PreferencesFile::kFileName);
  prefFileLocation = safePrefsFolder->Child(PreferencesFile::kFileName);
  if (prefFileLocation == nullptr) {
    firstStart = true;
    return;
  }
  // Only a file that is not there at all is a first start. One that is there but cannot be
  // read stops start-up: running with the empty record would let an empty password quit, and
  // the next save would write the empty settings over the parent's file.
  const PreferencesFileReader::Result read = PreferencesFileReader::Read(prefFileLocation->Path());
  switch (read.outcome) {
    case PreferencesFileReader::Outcome::Missing:
      firstStart = true;
      return;
    case PreferencesFileReader::Outcome::Failed:
      FailStart(read.message);
      return;
    case PreferencesFileReader::Outcome::Read:
      PDActivePreferences = read.prefs;
      enablePrefSettings();
      OpenContinueEvents();
      return;
  }
}

void App::OpenContinueEvents() {
  fw::System::Cursors().Hide();  // shown again, or replaced by the big cursor, at the end
  MacSystemVersion version;
  UseMacCGEffects = version.First == 10 && version.Second == 4;
  if (UseMacCGEffects) {
    macCGEffectWin();
  } else {
    blackBackdropWindow::Get().Show();
    MainWindowLink::Get().Show();  // last, so it stands in front of the backdrop
  }
  if (PDActivePreferences.UseStandardSecurity) {
    // A system without the lock function is reported like every unhandled exception, but
    // the rest of start-up still runs: it brings the pointer back.
    try {
      SystemUILock::Set(SystemUILock::kMode, SystemUILock::kOptionsNoMenuBar);
    } catch (const fw::FunctionNotFoundException&) {
      std::exception_ptr error = std::current_exception();
      fw::Dispatch::Guard([error] { std::rethrow_exception(error); });
    }
  }
  if (PDActivePreferences.UseEnhancedSecurity) {
    NEEDTORESTARTDOCK = true;
    pf::DockShell::Installed().Execute(pf::DockShell::kFreezeCommand);
  }
  ShowCustomMouseCursor();
}

// ---- Settings applied to the main window.

void App::enablePrefSettings() {
  MainWindowLink::ApplySettings(PDActivePreferences);
}

// ---- The big cursor.

void App::ShowCustomMouseCursor() {
  fw::SystemCursors& cursors = fw::System::Cursors();
  if (!PDActivePreferences.KidFriendlyCursor) {
    cursors.Show();
    SetMouseCursor(cursors.StandardPointer());
    return;
  }
  cursors.Hide();
  SetMouseCursor(cursors.InvisibleCursor());
  cursOverlayWindow = pf::OverlayWindow::New();  // the previous overlay's window goes
  if (cursOverlayWindow->Create(0, 0, 52, 68) != 0) {
    // No overlay: the child gets the standard pointer back rather than none at all.
    MainWindowLink::StopCursorFollower();
    cursors.Show();
    SetMouseCursor(cursors.StandardPointer());
    return;
  }
  // Where the pointer is before it shows: the follower's first tick may come late on a busy
  // machine, and the cursor must not flash at the screen's corner meanwhile.
  MoveCursorOverlayToMouse();
  cursOverlayWindow->Show();
  cursOverlayWindow->SetLevel(14);
  cursOverlayCGContext = cursOverlayWindow->Context();
  cursOverlayPic = fw::Picture::New(52, 68, 32);
  if (cursOverlayPic == nullptr) throw fw::NilObjectException("cursor picture");
  cursOverlayPic->GetGraphics().DrawPicture(stPDCursUp2(), 0, 0);
  CURSOverlayMask = fw::Picture::New(52, 68, 32);
  if (CURSOverlayMask == nullptr) throw fw::NilObjectException("cursor mask");
  CURSOverlayMask->GetGraphics().DrawPicture(stPDCursMask(), 0, 0);
  cursOverlayCGImage = pf::OverlayImage::Create(cursOverlayPic, CURSOverlayMask);
  cursOverlayCGRect = pf::OverlayRect::Make(0, 0, 52, 68);
  if (cursOverlayCGContext == nullptr) throw fw::NilObjectException("overlay context");
  cursOverlayCGContext->ClearRect(*cursOverlayCGRect);
  cursOverlayCGContext->DrawPicture(*cursOverlayCGImage, *cursOverlayCGRect);
  cursOverlayCGContext->Flush();
  MainWindowLink::StartCursorFollower();
}

void App::MoveCursorOverlayToMouse() {
  if (cursOverlayWindow == nullptr) return;
  cursOverlayWindow->SetLeft(fw::System::MouseX());
  cursOverlayWindow->SetTop(fw::System::MouseY());
}

// ---- Screen transitions.

namespace {
// The whole-screen transition of start-up (option 1) and quit (option 2), with no window and
// no background of its own.
pf::TransitionRequest ScreenFade(int32_t option) {
  pf::TransitionRequest request;
  request.TransitionType = 6;
  request.TransitionOption = option;
  request.HasBackGround = false;
  request.HasBackColor = false;
  request.Win = nullptr;
  return request;
}
}  // namespace

void App::macCGEffectWin() {
  auto connection = pf::TransitionConnection::Create();
  std::unique_ptr<pf::Transition> transition = connection->NewTransition(ScreenFade(1));
  if (transition != nullptr) {
    blackBackdropWindow::Get().Show();
    transition->Invoke(1.0f);
    transition->Wait(1.0f);
    transition->Release();
    MainWindowLink::Get().Show();
  } else {
    blackBackdropWindow::Get().Show();
    MainWindowLink::Get().Show();
  }
}

void App::macCGEffectWinQUIT() {
  auto connection = pf::TransitionConnection::Create();
  std::unique_ptr<pf::Transition> transition = connection->NewTransition(ScreenFade(2));
  if (transition == nullptr) return;
  if (blackBackdropWindow* backdrop = blackBackdropWindow::Existing()) backdrop->Close();
  transition->Invoke(1.0f);
  transition->Wait(1.0f);
  transition->Release();
}

// ---- Quit.

void App::QUITMethod() {
  if (fw::Window* main = MainWindowLink::Existing()) main->Close();
  if (cursOverlayWindow != nullptr) cursOverlayWindow->Hide();
  if (UseMacCGEffects) macCGEffectWinQUIT();
  QuitAllowed();
}

void App::QuitAllowed(int status) {
  quitAllowed_ = true;
  quitStatus_ = status;
  Quit(status);
}

void App::FailStart(const fw::String& message) {
  // The line on stderr is for whoever looks after the machine (a kiosk's log); the child or
  // parent in front of the screen gets the message window.
  std::fprintf(stderr, "pippadoon: %s\n", message.c_str());
  std::fflush(stderr);
  fw::MsgBox(message);
  QuitAllowed(1);
}

bool App::Event_UnhandledException(const std::exception_ptr&) {
  return true;
}

bool App::Event_CancelClose() {
  if (quitAllowed_) return false;
  // Every other quit (the menu's Quit, a keyboard shortcut, the window manager) asks the
  // parents first: the main window turns to the quit panel.
  if (MainWindowLink::Existing() != nullptr) MainWindowLink::ShowPage(ActivityPage::kQuitPanel);
  return true;
}

void App::Event_Close() {
  if (NEEDTORESTARTDOCK) pf::DockShell::Installed().Execute(pf::DockShell::kThawCommand);
}

// ---- The settings file.

bool App::loadPrefs() {
  if (!prefFileLocation) return false;
  const PreferencesFileReader::Result read = PreferencesFileReader::Read(prefFileLocation->Path());
  if (read.outcome != PreferencesFileReader::Outcome::Read) return false;
  PDActivePreferences = read.prefs;
  return true;
}

bool App::savePrefs() {
  if (!prefFileLocation) return false;
  PDPreferences& prefs = PDActivePreferences;
  if (!pf::PasswordHash::IsHash(prefs.parentPassword)) {
    // A password from an older file, still in plain text: it is stored only as its hash.
    auto hash = pf::PasswordHash::Hash(prefs.parentPassword);
    if (!hash) return false;
    prefs.parentPassword = *hash;
  }
  const fw::String text = PreferencesFile::Format(prefs);
  startupItemFunction(prefs.startupAutomatically);
  // A temporary file renamed over the old one: a crash while saving never leaves a short
  // file, which would read as an empty password.
  return fw::OutsideFileWriter::Replace(prefFileLocation->Path(), text, 0600);
}

void App::startupItemFunction(bool) {}

// ---- The parent password.

bool App::CheckParentPassword(const fw::String& typed) const {
  return pf::PasswordHash::Verify(PDActivePreferences.parentPassword, typed);
}

bool App::SetParentPassword(const fw::String& password) {
  auto hash = pf::PasswordHash::Hash(password);
  if (!hash) return false;
  PDActivePreferences.parentPassword = *hash;
  return true;
}

}  // namespace pd
