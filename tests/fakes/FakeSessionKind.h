// The session kind for tests: answers as told and counts the questions.
#pragma once

#include <string>
#include <utility>

#include "platform/session/SessionKind.h"

namespace pf {

// Its answers can be changed during a test with AnswerWayland and AnswerPlatform, and the platform
// defaults to "xcb".
class FakeSessionKind : public SessionKind {
 public:
  explicit FakeSessionKind(bool wayland, std::string platform = "xcb")
      : wayland_(wayland), platform_(std::move(platform)) {}
  bool Wayland() override {
    ++questions_;
    return wayland_;
  }
  std::string ToolkitPlatform() override {
    ++questions_;
    return platform_;
  }
  void AnswerWayland(bool wayland) { wayland_ = wayland; }
  void AnswerPlatform(std::string platform) { platform_ = std::move(platform); }
  // Counts both kinds of question together, one for each call of Wayland or ToolkitPlatform.
  int Questions() const { return questions_; }

 private:
  bool wayland_;
  std::string platform_;
  int questions_ = 0;
};

}  // namespace pf
