// Pauses for tests: records every pause asked for and returns at once, after running the
// optional `during` callback, so a test can look at the screen as it is while the pause lasts.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Delay.h"

namespace pf {

class FakeDelay : public Delay {
 public:
  void Pause(double seconds) override {
    pauses_.push_back(seconds);
    if (during_) during_();
  }
  void SetDuring(std::function<void()> during) { during_ = std::move(during); }
  const std::vector<double>& Pauses() const { return pauses_; }
  void Forget() { pauses_.clear(); }

 private:
  std::vector<double> pauses_;
  std::function<void()> during_;
};

}  // namespace pf
