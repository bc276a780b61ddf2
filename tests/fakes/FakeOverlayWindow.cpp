/*
 * Implements the fake overlay window and its drawing context, both of which append text lines to
 * one shared Log so a test can read back the order of window and drawing calls. Windows made by
 * the factory that InstallInto installs all share that log. Create's result comes from the log's
 * createStatus, and only a successful Create lets Show make the window visible and lets Context
 * hand out a drawing context.
 */
#include "fakes/FakeOverlayWindow.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {
// Rounds each coordinate to the nearest whole number, so a width of 51.6 appears as 52 in the log.
std::string RectText(const OverlayRect& r) {
  auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return i(r.Left) + " " + i(r.Top) + " " + i(r.Width) + " " + i(r.Height);
}

class FakeContext : public OverlayContext {
 public:
  explicit FakeContext(std::shared_ptr<FakeOverlayWindow::Log> log) : log_(std::move(log)) {}
  void ClearRect(const OverlayRect& r) override { log_->Note("clear " + RectText(r)); }
  void DrawPicture(const OverlayImage& image, const OverlayRect& r) override {
    const int pic = log_->IdOf(image.Pic().get());
    const int mask = log_->IdOf(image.MaskPic().get());
    log_->Note("draw " + std::to_string(pic) + "/" + std::to_string(mask) + " " + RectText(r));
  }
  void Flush() override { log_->Note("flush"); }

 private:
  std::shared_ptr<FakeOverlayWindow::Log> log_;
};
}  // namespace

// Numbers pictures in the order they are first seen, starting at 1, so the first picture gets 1
// and a second, different one gets 2. A null picture, such as a missing mask, is always 0 and
// takes no number.
int FakeOverlayWindow::Log::IdOf(const void* p) {
  if (p == nullptr) return 0;
  auto it = ids.find(p);
  if (it != ids.end()) return it->second;
  int id = static_cast<int>(ids.size()) + 1;
  ids[p] = id;
  return id;
}

int FakeOverlayWindow::Log::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

FakeOverlayWindow::FakeOverlayWindow(std::shared_ptr<Log> log) : log_(std::move(log)) {
  log_->Note("new");
  ++log_->alive;
}

FakeOverlayWindow::~FakeOverlayWindow() {
  log_->Note("gone");
  --log_->alive;
}

int FakeOverlayWindow::Create(int left, int top, int width, int height) {
  log_->Note("create " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) +
             " " + std::to_string(height));
  // A non-zero createStatus leaves the window uncreated, so a later Show keeps it invisible and
  // Context gives null.
  created_ = log_->createStatus == 0;
  left_ = left;
  top_ = top;
  return log_->createStatus;
}

void FakeOverlayWindow::Show() {
  log_->Note("show");
  visible_ = created_;
}

void FakeOverlayWindow::Hide() {
  log_->Note("hide");
  visible_ = false;
}

void FakeOverlayWindow::SetLevel(int level) {
  log_->Note("level " + std::to_string(level));
  level_ = level;
}

std::shared_ptr<OverlayContext> FakeOverlayWindow::Context() {
  log_->Note("context");
  if (!created_) return nullptr;
  return std::make_shared<FakeContext>(log_);
}

void FakeOverlayWindow::SetLeft(int left) {
  log_->Note("left " + std::to_string(left));
  left_ = left;
}

void FakeOverlayWindow::SetTop(int top) {
  log_->Note("top " + std::to_string(top));
  top_ = top;
}

void FakeOverlayWindow::InstallInto(const std::shared_ptr<Log>& log) {
  InstallFactory([log] { return std::make_shared<FakeOverlayWindow>(log); });
}

}  // namespace pf
