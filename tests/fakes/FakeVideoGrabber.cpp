/*
 * Implements the fake video grabber. Each grabber call records its name, with its arguments where
 * it has them, before acting, and the answers depend on whether a camera is present and whether
 * Close has run. Without a camera, InitVideo leaves kNoVideoInput as the last error, Settings is
 * empty, MaximumVideoSize has no value and GrabPicture gives null. After Close, grabbing also
 * gives null and the output window is forgotten.
 */
#include "fakes/FakeVideoGrabber.h"

namespace pf {
namespace {
std::string RectText(const IntegerRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Width) + " " +
         std::to_string(r.Height);
}
}  // namespace

const fw::String FakeVideoGrabber::kSettings = fw::String("cam\0id\r\n\xff-1", 11);

// Fills a 32-bit picture of the asked size pixel by pixel from TestColour, or gives null if the
// picture cannot be made.
fw::PicturePtr FakeVideoGrabber::TestPicture(int width, int height) {
  fw::PicturePtr picture = fw::Picture::New(width, height, 32);
  if (picture == nullptr) return nullptr;
  fw::RGBSurface& pixels = picture->GetRGBSurface();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.SetPixel(x, y, TestColour(x, y));
  }
  return picture;
}

void FakeVideoGrabber::InitVideo() {
  Record("InitVideo");
  lastError_ = hasCamera_ ? 0 : kNoVideoInput;
}

int FakeVideoGrabber::LastError() const {
  Record("LastError");
  return lastError_;
}

void FakeVideoGrabber::OutputToWindow(fw::Window& window) {
  Record("OutputToWindow");
  output_ = &window;
}

fw::String FakeVideoGrabber::Settings() const {
  Record("Settings");
  return hasCamera_ ? kSettings : fw::String();
}

void FakeVideoGrabber::SetSettings(const fw::String& settings) {
  Record("SetSettings");
  given_ = settings;
}

std::optional<IntegerRect> FakeVideoGrabber::MaximumVideoSize() const {
  Record("MaximumVideoSize");
  if (!hasCamera_) return std::nullopt;
  return IntegerRect{0, 0, 640, 480};
}

IntegerRect FakeVideoGrabber::CurrentVideoSize() const {
  Record("CurrentVideoSize");
  return current_;
}

void FakeVideoGrabber::SetCurrentVideoSize(const IntegerRect& rect) {
  Record("SetCurrentVideoSize " + RectText(rect));
  current_ = rect;
}

void FakeVideoGrabber::Prepare(bool forPreview, bool forRecord) {
  Record(std::string("Prepare ") + (forPreview ? "1" : "0") + " " + (forRecord ? "1" : "0"));
}

void FakeVideoGrabber::Poll() {
  Record("Poll");
  // Keeps the time of each poll so a test can check how far apart the polls are.
  pollTimes_.push_back(std::chrono::steady_clock::now());
}

fw::PicturePtr FakeVideoGrabber::GrabPicture(const IntegerRect& rect, int depth) {
  Record("GrabPicture " + RectText(rect) + " " + std::to_string(depth));
  if (!hasCamera_ || closed_) return nullptr;
  return TestPicture(rect.Width, rect.Height);
}

void FakeVideoGrabber::Close() {
  Record("Close");
  closed_ = true;
  output_ = nullptr;
}

}  // namespace pf
