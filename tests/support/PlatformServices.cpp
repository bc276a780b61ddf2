/*
 * Sets up and restores the test program's platform services. InstallTestPlatformServices runs once
 * and installs the system services and a recording note player. ResetPlatformServices sets each
 * interface's installed fake, factory or maker back to null, then installs a fresh recording note
 * player so tests still hear nothing.
 */
#include "support/PlatformServices.h"

#include <memory>

#include "fakes/RecordingNotePlayer.h"
#include "framework/Speech.h"
#include "platform/Delay.h"
#include "platform/SystemServices.h"
#include "platform/camera/VideoGrabber.h"
#include "platform/camera/VideoInputProbe.h"
#include "platform/lock/DockShell.h"
#include "platform/lock/SystemUIMode.h"
#include "platform/network/NetworkStatus.h"
#include "platform/pictures/ResourceFork.h"
#include "platform/screen/OverlayWindow.h"
#include "platform/screen/ScreenChanges.h"
#include "platform/screen/ScreenSource.h"
#include "platform/screen/TransitionConnection.h"
#include "platform/session/SessionKind.h"
#include "platform/sound/NotePlayer.h"
#include "platform/sound/SoundVolume.h"

namespace testing_support {

void InstallTestPlatformServices() {
  pf::SystemServices::Install();
  // A recorder takes the real player's place, so no test makes sound.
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
  // The maker is cleared before the new recorder goes in; a new RecordingNotePlayer each time
  // means no test sees notes recorded by an earlier test.
  pf::NotePlayer::SetMakerForTest(nullptr);
  pf::NotePlayer::Install(std::make_shared<pf::RecordingNotePlayer>());
}

}  // namespace testing_support
