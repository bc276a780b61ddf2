// The session kind for tests: answers as told and counts the questions.
#pragma once

#include "platform/SessionKind.h"

namespace pf {

class FakeSessionKind : public SessionKind {
 public:
  explicit FakeSessionKind(bool wayland) : wayland_(wayland) {}
  bool Wayland() override {
    ++questions_;
    return wayland_;
  }
  void AnswerWayland(bool wayland) { wayland_ = wayland; }
  int Questions() const { return questions_; }

 private:
  bool wayland_;
  int questions_ = 0;
};

}  // namespace pf
