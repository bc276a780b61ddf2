// The platform's Linux implementations, given to their interfaces in one place. The program's
// composition root calls Install before anything uses a platform service; so do the test
// programs and benches that run on the real system. Each implementation is made on the first
// use of its interface, not here: a service the program never uses costs nothing at start.
//
//   Delay                 SleepingDelay
//   DockShell             LinuxDockShell
//   NetworkStatus         LinuxNetworkStatus
//   NotePlayer            FluidSynthNotePlayer on the sound server
//   OverlayWindow         QtOverlayWindow
//   ScreenSource          X11ScreenSource
//   SessionKind           LinuxSessionKind
//   SoundVolume           PulseSoundVolume
//   SystemUIMode          X11SystemUIMode
//   TransitionConnection  LinuxTransitionConnection
//   VideoGrabber          the camera module's grabber (the null grabber without a camera)
//   VideoInputProbe       GrabberVideoInputProbe
//   fw::SpeechOutput      EspeakSpeechOutput (the framework's speech, installed the same way)
#pragma once

namespace pf {

class SystemServices {
 public:
  static void Install();
};

}  // namespace pf
