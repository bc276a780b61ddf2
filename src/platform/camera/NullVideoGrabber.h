// A grabber for a computer without a camera: InitVideo reports kNoVideoInput, there is no
// video size, no picture and no settings, and every other call does nothing.
#pragma once

#include "platform/camera/VideoGrabber.h"

namespace pf {

class NullVideoGrabber : public VideoGrabber {
 public:
  void InitGrabber() override { lastError_ = 0; }
  void InitSound() override {}
  void InitVideo() override { lastError_ = kNoVideoInput; }
  int LastError() const override { return lastError_; }
  void OutputToWindow(fw::Window&) override {}
  fw::String Settings() const override { return ""; }
  void SetSettings(const fw::String&) override {}
  std::optional<IntegerRect> MaximumVideoSize() const override { return std::nullopt; }
  IntegerRect CurrentVideoSize() const override { return current_; }
  void SetCurrentVideoSize(const IntegerRect& rect) override { current_ = rect; }
  void Prepare(bool, bool) override {}
  void StartPreview() override {}
  void Play() override {}
  void Poll() override {}
  fw::PicturePtr GrabPicture(const IntegerRect&, int) override { return nullptr; }
  void Close() override {}

 private:
  int lastError_ = 0;
  IntegerRect current_;
};

}  // namespace pf
