#include "platform/SystemServices.h"

#include <memory>

#include "framework/EspeakSpeechOutput.h"
#include "framework/Speech.h"
#include "platform/Delay.h"
#include "platform/SleepingDelay.h"
#include "platform/camera/CameraModule.h"
#include "platform/camera/GrabberVideoInputProbe.h"
#include "platform/camera/LinuxVideoInputProbe.h"
#include "platform/camera/VideoGrabber.h"
#include "platform/camera/VideoInputProbe.h"
#include "platform/lock/DockShell.h"
#include "platform/lock/LinuxDockShell.h"
#include "platform/lock/SystemUIMode.h"
#include "platform/lock/X11SystemUIMode.h"
#include "platform/network/LinuxNetworkStatus.h"
#include "platform/network/NetworkStatus.h"
#include "platform/screen/LinuxTransitionConnection.h"
#include "platform/screen/OverlayWindow.h"
#include "platform/screen/QtOverlayWindow.h"
#include "platform/screen/ScreenChanges.h"
#include "platform/screen/ScreenSource.h"
#include "platform/screen/TransitionConnection.h"
#include "platform/screen/X11ScreenChanges.h"
#include "platform/screen/X11ScreenSource.h"
#include "platform/session/LinuxSessionKind.h"
#include "platform/session/SessionKind.h"
#include "platform/sound/FluidSynthNotePlayer.h"
#include "platform/sound/NotePlayer.h"
#include "platform/sound/PulseSoundVolume.h"
#include "platform/sound/SoundVolume.h"

namespace pf {
namespace {

// The system's grabber. Without a Video4Linux capture device Qt Multimedia could open nothing
// and its grabber would only report that there is no camera, as the null grabber does: the
// camera module is then not loaded at all (VideoGrabber::New gives the null grabber). This is
// what the painting page's probe meets when the main window is built at start-up on a computer
// without a camera.
std::shared_ptr<VideoGrabber> CameraGrabber() {
  if (LinuxVideoInputProbe().InitVideo() == VideoGrabber::kNoVideoInput) return nullptr;
  return CameraModule::NewGrabber(CameraModule::InstalledPath());
}

}  // namespace

void SystemServices::Install() {
  Delay::SetSystemMaker([] { return std::make_shared<SleepingDelay>(); });
  DockShell::SetSystemMaker([] { return std::make_shared<LinuxDockShell>(); });
  NetworkStatus::SetSystemMaker([] { return std::make_shared<LinuxNetworkStatus>(); });
  NotePlayer::SetSystemMaker(
      [] { return std::make_shared<FluidSynthNotePlayer>(FluidSynthNotePlayer::Output::kSoundServer); });
  OverlayWindow::SetSystemFactory([] { return std::make_shared<QtOverlayWindow>(); });
  ScreenChanges::SetSystemMaker([] { return std::make_shared<X11ScreenChanges>(); });
  ScreenSource::SetSystemMaker([] { return std::make_shared<X11ScreenSource>(); });
  SessionKind::SetSystemMaker([] { return std::make_shared<LinuxSessionKind>(); });
  SoundVolume::SetSystemMaker([] { return std::make_shared<PulseSoundVolume>(); });
  SystemUIMode::SetSystemMaker([] { return std::make_shared<X11SystemUIMode>(); });
  TransitionConnection::SetSystemFactory([] { return std::make_unique<LinuxTransitionConnection>(); });
  VideoGrabber::SetSystemFactory(CameraGrabber);
  VideoInputProbe::SetSystemMaker([] { return std::make_shared<GrabberVideoInputProbe>(); });
  fw::SpeechOutput::SetSystemMaker([] { return std::make_shared<fw::EspeakSpeechOutput>(); });
}

}  // namespace pf
