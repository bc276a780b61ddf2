// A user-interface mode for tests: records every call of the mode function and can make
// the lookup fail.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/lock/SystemUIMode.h"

namespace pf {

class FakeSystemUIMode : public SystemUIMode {
 public:
  Function Resolve(const std::string& library, const std::string& name) override;

  // From now on every lookup finds nothing.
  void SetMissing(bool missing) { missing_ = missing; }

  // Every call of the function: (mode, options), in order.
  const std::vector<std::pair<uint32_t, uint32_t>>& Calls() const { return calls_; }
  // Every lookup as "library:name".
  const std::vector<std::string>& Lookups() const { return lookups_; }

 private:
  bool missing_ = false;
  std::vector<std::pair<uint32_t, uint32_t>> calls_;
  std::vector<std::string> lookups_;
};

}  // namespace pf
