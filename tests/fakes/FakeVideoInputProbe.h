// Video input for tests: answers as told and counts the probes.
#pragma once

#include "platform/camera/VideoInputProbe.h"

namespace pf {

class FakeVideoInputProbe : public VideoInputProbe {
 public:
  explicit FakeVideoInputProbe(bool hasCamera) : hasCamera_(hasCamera) {}
  int InitVideo() override {
    ++probes_;
    return hasCamera_ ? 0 : kNoVideoInput;
  }
  int Probes() const { return probes_; }

 private:
  bool hasCamera_;
  int probes_ = 0;
};

}  // namespace pf
