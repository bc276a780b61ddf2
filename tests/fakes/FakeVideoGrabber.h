// A video grabber for tests: records every call in order (with the time of each Poll), gives
// fixed settings bytes, a 640 x 480 maximum size when it has a camera, and as its picture the
// deterministic TestPicture of the asked size; without a camera InitVideo reports
// kNoVideoInput and there is no size and no picture.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/camera/VideoGrabber.h"

namespace pf {

class FakeVideoGrabber : public VideoGrabber {
 public:
  // Binary on purpose: a NUL, a CR LF and a byte that is not UTF-8 must reach the file as
  // they are.
  static const fw::String kSettings;

  explicit FakeVideoGrabber(bool hasCamera = true) : hasCamera_(hasCamera) {}

  // Pixel (x, y) is RGB (x mod 256, y mod 256, (x + y) mod 256).
  static fw::PicturePtr TestPicture(int width, int height);
  static fw::Color TestColour(int x, int y) { return fw::Color(x % 256, y % 256, (x + y) % 256); }

  void InitGrabber() override { Record("InitGrabber"); }
  void InitSound() override { Record("InitSound"); }
  void InitVideo() override;
  int LastError() const override;
  void OutputToWindow(fw::Window& window) override;
  fw::String Settings() const override;
  void SetSettings(const fw::String& settings) override;
  std::optional<IntegerRect> MaximumVideoSize() const override;
  IntegerRect CurrentVideoSize() const override;
  void SetCurrentVideoSize(const IntegerRect& rect) override;
  void Prepare(bool forPreview, bool forRecord) override;
  void StartPreview() override { Record("StartPreview"); }
  void Play() override { Record("Play"); }
  void Poll() override;
  fw::PicturePtr GrabPicture(const IntegerRect& rect, int depth) override;
  void Close() override;

  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<std::chrono::steady_clock::time_point>& PollTimes() const { return pollTimes_; }
  // The settings the grabber was given ("" when none).
  const fw::String& GivenSettings() const { return given_; }
  const fw::Window* Output() const { return output_; }

 private:
  void Record(std::string call) const { calls_.push_back(std::move(call)); }

  bool hasCamera_;
  int lastError_ = 0;
  bool closed_ = false;
  IntegerRect current_;
  fw::String given_;
  fw::Window* output_ = nullptr;
  mutable std::vector<std::string> calls_;
  std::vector<std::chrono::steady_clock::time_point> pollTimes_;
};

}  // namespace pf
