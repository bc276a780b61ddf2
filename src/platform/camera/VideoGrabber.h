// The video grabber the camera window drives: what the plug-in kit's grabber did for the
// original program, reduced to the operations the window calls. A grabber is set up
// (InitGrabber, InitSound, InitVideo; failures only show in LastError, where kNoVideoInput
// means there is no camera), sends its live picture to a window (OutputToWindow) inside the
// current video rectangle, is kept running by Poll, grabs one picture, and is closed (more
// than once is fine).
//
// `Settings` is the grabber's own text for what it should use; the window stores it in a file
// as it is and hands it back unchanged. The Qt implementation keeps there the id of the camera
// in use, which it only ever compares with the ids of the cameras the system lists.
//
// VideoGrabber::New makes the installed kind: the Qt Multimedia grabber of the camera module
// (CameraModule) unless a test installed a factory (the null grabber, a recording fake). The
// null grabber stands in when there is no capture device or the module cannot be loaded.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/Picture.h"
#include "framework/Types.h"

namespace fw {
class Window;
}

namespace pf {

// A plain rectangle, as the grabber gives and takes its sizes.
struct IntegerRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const IntegerRect&) const = default;
};

class VideoGrabber {
 public:
  // LastError after InitVideo when no camera could be opened.
  static constexpr int kNoVideoInput = -9405;

  virtual ~VideoGrabber() = default;

  virtual void InitGrabber() = 0;
  virtual void InitSound() = 0;
  virtual void InitVideo() = 0;
  // 0, or the error of the last set-up step that failed.
  virtual int LastError() const = 0;

  // The live picture goes to `window`, in the current video rectangle, until Close. Cheap:
  // the window calls it at every repaint.
  virtual void OutputToWindow(fw::Window& window) = 0;

  // Empty when there is nothing to keep.
  virtual fw::String Settings() const = 0;
  virtual void SetSettings(const fw::String& settings) = 0;

  // The largest picture the camera gives; nothing when there is no video source.
  virtual std::optional<IntegerRect> MaximumVideoSize() const = 0;
  // The size of the preview and of grabbed pictures.
  virtual IntegerRect CurrentVideoSize() const = 0;
  virtual void SetCurrentVideoSize(const IntegerRect& rect) = 0;

  virtual void Prepare(bool forPreview, bool forRecord) = 0;
  virtual void StartPreview() = 0;
  virtual void Play() = 0;
  // Keeps the preview running; the window calls it every 50 ms.
  virtual void Poll() = 0;
  // The camera's current picture at the rectangle's size, or nil when there is none.
  virtual fw::PicturePtr GrabPicture(const IntegerRect& rect, int depth) = 0;
  virtual void Close() = 0;

  using Factory = std::function<std::shared_ptr<VideoGrabber>()>;
  // A new grabber of the installed kind (never nil: a factory that gives none gives the null
  // grabber).
  static std::shared_ptr<VideoGrabber> New();
  // Installs the kind New makes; an empty factory goes back to the system's grabber.
  static void InstallFactory(Factory factory);
  // The system's grabber, made when no factory is installed: given by the program's start
  // (SystemServices).
  static void SetSystemFactory(Factory factory);
};

}  // namespace pf
