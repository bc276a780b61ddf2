#include "EntrySequence.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/FirstRunLink.h"
#include "app/MainWindowLink.h"
#include "app/MenuBar1.h"
#include "app/PDSliderClass.h"
#include "app/blackBackdropWindow.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "mainwindow/backgroundWindow.h"
#include "painting/vidWin1.h"
#include "parental/FirstRunHandOver.h"
#include "parental/LockNotice.h"
#include "platform/SystemServices.h"
#include "platform/lock/SystemUIMode.h"
#include "platform/session/TerminationSignal.h"
#include "platform/sound/NotePlayer.h"

namespace pd {

int EntrySequence::Run() {
  // Every platform interface gets its Linux implementation, made on first use.
  pf::SystemServices::Install();
  // Where the lock cannot hold fully, the terminal says so at once.
  LockNotice::WriteTerminalLine(stderr);
  FileTypes::Init();
  PDSliderClass::Register();
  ArtStore::Install();
  PictureCache::InstallAsCreationPictures();
  backgroundWindow::LinkAsMainWindow();
  FirstRunLink::Link(&FirstRunHandOver::ShowModal);
  // The camera's settings file is the painting area's; the App clears its own settings file's
  // and the documents' leftovers when it finds those folders.
  vidWin1::RemoveSettingsTemporaries();
  int status = 0;
  {
    App app;
    app.SetMenuBar(&MenuBar1::Instance());
    app.Install();
    // The system's request to end the program takes the ordinary quit road: the main window
    // closes, the Dock is thawed and the program exits with status 0.
    pf::TerminationSignal::Install([&app] { app.QUITMethod(); });
    // No menu handlers of the program's own: the menu bar's items are the framework's.
    status = app.Run();
    pf::TerminationSignal::Uninstall();
    MainWindowLink::Release();
    blackBackdropWindow::Release();
    // Every note of the music keyboard ends; the synthesizer and its output close.
    pf::NotePlayer::Install(nullptr);
    // The lock's windows and grab belong to the toolkit, which ends with main().
    pf::SystemUIMode::Install(nullptr);
  }
  ReleasePictures();
  return status;
}

}  // namespace pd
