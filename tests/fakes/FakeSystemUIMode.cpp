/*
 * Resolves only the name SetSystemUIMode, to a function that records each (mode, options) call and
 * returns 0. Every lookup is logged first, found or not.
 */
#include "fakes/FakeSystemUIMode.h"

namespace pf {

SystemUIMode::Function FakeSystemUIMode::Resolve(const std::string& library, const std::string& name) {
  lookups_.push_back(library + ":" + name);
  if (missing_ || name != "SetSystemUIMode") return {};
  return [this](uint32_t mode, uint32_t options) {
    calls_.emplace_back(mode, options);
    return 0;
  };
}

}  // namespace pf
