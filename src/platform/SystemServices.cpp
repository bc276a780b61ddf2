#include "platform/SystemServices.h"

#include <memory>

#include "framework/EspeakSpeechOutput.h"
#include "framework/Speech.h"
#include "platform/CameraModule.h"
#include "platform/Delay.h"
#include "platform/DockShell.h"
#include "platform/FluidSynthNotePlayer.h"
#include "platform/GrabberVideoInputProbe.h"
#include "platform/LinuxDockShell.h"
#include "platform/LinuxNetworkStatus.h"
#include "platform/LinuxSessionKind.h"
#include "platform/LinuxTransitionConnection.h"
#include "platform/LinuxVideoInputProbe.h"
#include "platform/NetworkStatus.h"
#include "platform/NotePlayer.h"
#include "platform/OverlayWindow.h"
#include "platform/PulseSoundVolume.h"
#include "platform/QtOverlayWindow.h"
#include "platform/ScreenChanges.h"
#include "platform/ScreenSource.h"
#include "platform/SessionKind.h"
#include "platform/SleepingDelay.h"
#include "platform/SoundVolume.h"
#include "platform/SystemUIMode.h"
#include "platform/TransitionConnection.h"
#include "platform/VideoGrabber.h"
#include "platform/VideoInputProbe.h"
#include "platform/X11ScreenChanges.h"
#include "platform/X11ScreenSource.h"
#include "platform/X11SystemUIMode.h"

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
