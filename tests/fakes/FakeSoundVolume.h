// Output volume for tests: records every volume asked for, changes nothing.
#pragma once

#include <vector>

#include "platform/sound/SoundVolume.h"

namespace pf {

class FakeSoundVolume : public SoundVolume {
 public:
  void SetVolume(double volume) override { volumes_.push_back(volume); }
  const std::vector<double>& Volumes() const { return volumes_; }

 private:
  std::vector<double> volumes_;
};

}  // namespace pf
