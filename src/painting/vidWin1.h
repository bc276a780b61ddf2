// The camera window "Video": the camera's live picture in its top 523 x 450 pixels and two
// buttons under it. Take picture puts the camera's picture on the painting page as the start
// of a new painting and closes the window; stop closes it and changes nothing. Without a
// camera the window says so and both buttons just close it.
//
// The grabber `q` (pf::VideoGrabber) is made when the window opens and closed with it; a timer
// polls it every 50 ms meanwhile. Between uses the grabber's settings text is kept, byte for
// byte, in the file "PippadoonAVPrefs" in the user's preferences folder: read when the window
// opens, written (when not empty) when it closes.
//
// Reached only through Get(), which makes no window while the parents have the camera off.
#pragma once

#include <memory>

#include "framework/Window.h"
#include "platform/camera/VideoGrabber.h"

namespace pd {

class vidWin1 : public fw::Window {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  static constexpr const char* kSettingsFileName = "PippadoonAVPrefs";
  // A settings file larger than this is not one this program wrote.
  static constexpr size_t kMaxSettingsBytes = 64 * 1024;
  // The video area: the painting's size.
  static constexpr int kVideoWidth = 523;
  static constexpr int kVideoHeight = 450;
  // The window's height with room for the buttons under the video.
  static constexpr int kHeightWithButtons = 530;

  // The open camera window, or a new one (built and opened, not yet shown); nil while the
  // parents have not allowed the camera (or there is no application object).
  static vidWin1* Get();

  // Takes away the hidden temporary files that a settings save interrupted by a kill or a power
  // cut left in the preferences folder (start-up calls it); the settings file stays.
  static void RemoveSettingsTemporaries();

  // The grabber; nil before Open.
  std::shared_ptr<pf::VideoGrabber> q;

  void Timer1_Action();
  bool TakePicButtonCanvas_MouseDown(int x, int y);
  bool CloseWinBut_MouseDown(int x, int y);
  void Event_Paint(fw::Graphics& g) override;
  void Event_Close() override;
  void Event_Open() override;
  void Event_Resized() override;
  void SavePref();
  void LoadPref();
  void SetGWorld();
  void Init();

 protected:
  void Layout() override;
  void CreateControls() override;
  bool HasPaintHandler() const override { return true; }
};

}  // namespace pd
