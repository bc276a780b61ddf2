#include "support/PlatformServices.h"

#include <memory>

#include "fakes/RecordingNotePlayer.h"
#include "framework/Speech.h"
#include "platform/Delay.h"
#include "platform/DockShell.h"
#include "platform/NetworkStatus.h"
#include "platform/NotePlayer.h"
#include "platform/OverlayWindow.h"
#include "platform/ResourceFork.h"
#include "platform/ScreenChanges.h"
#include "platform/ScreenSource.h"
#include "platform/SessionKind.h"
#include "platform/SoundVolume.h"
#include "platform/SystemServices.h"
#include "platform/SystemUIMode.h"
#include "platform/TransitionConnection.h"
#include "platform/VideoGrabber.h"
#include "platform/VideoInputProbe.h"

namespace testing_support {

void InstallTestPlatformServices() {
  pf::SystemServices::Install();
  pf::NotePlayer::Install(std::make_shared<pf::RecordingNotePlayer>());
}

void ResetPlatformServices() {
  pf::Delay::Install(nullptr);
  pf::DockShell::Install(nullptr);
  pf::NetworkStatus::Install(nullptr);
  pf::ScreenChanges::Install(nullptr);
  pf::ScreenSource::Install(nullptr);
  pf::SessionKind::Install(nullptr);
  pf::SoundVolume::Install(nullptr);
  pf::SystemUIMode::Install(nullptr);
  pf::VideoInputProbe::Install(nullptr);
  pf::OverlayWindow::InstallFactory(nullptr);
  pf::TransitionConnection::InstallFactory(nullptr);
  pf::VideoGrabber::InstallFactory(nullptr);
  pf::ResourceFork::Install(nullptr);
  fw::SpeechOutput::Install(nullptr);
  pf::NotePlayer::SetMakerForTest(nullptr);
  pf::NotePlayer::Install(std::make_shared<pf::RecordingNotePlayer>());
}

}  // namespace testing_support
