// The grabber on Qt Multimedia. InitVideo first asks the Video4Linux probe whether any
// capture device is there at all, so on a computer without a camera the multimedia back end
// is never started; otherwise it takes the system's default camera. The settings text is the
// id of the camera in use: a text written back selects the listed camera with exactly that id
// and is ignored when no listed camera has it (it is never opened as a path).
//
// Frames arrive from the capture session on the event loop; Poll puts the newest one, scaled
// to the current video rectangle, into the output window's backdrop.
//
// Built only into the camera module (CameraModule), which the program loads when it first needs
// a real grabber: the program's pictures and windows are reached through the host's callbacks.
#pragma once

#include <memory>

#include "platform/camera/VideoGrabber.h"
#include "platform/camera/VideoGrabberHost.h"

namespace pf {

class QtVideoGrabber : public VideoGrabber {
 public:
  explicit QtVideoGrabber(const VideoGrabberHost& host);
  ~QtVideoGrabber() override;

  void InitGrabber() override;
  void InitSound() override;
  void InitVideo() override;
  int LastError() const override { return lastError_; }
  void OutputToWindow(fw::Window& window) override;
  fw::String Settings() const override;
  void SetSettings(const fw::String& settings) override;
  std::optional<IntegerRect> MaximumVideoSize() const override;
  IntegerRect CurrentVideoSize() const override { return current_; }
  void SetCurrentVideoSize(const IntegerRect& rect) override { current_ = rect; }
  void Prepare(bool forPreview, bool forRecord) override;
  void StartPreview() override;
  void Play() override;
  void Poll() override;
  fw::PicturePtr GrabPicture(const IntegerRect& rect, int depth) override;
  void Close() override;

 private:
  struct Impl;
  VideoGrabberHost host_;
  std::unique_ptr<Impl> d_;
  int lastError_ = 0;
  IntegerRect current_;
  fw::Window* output_ = nullptr;
};

}  // namespace pf
