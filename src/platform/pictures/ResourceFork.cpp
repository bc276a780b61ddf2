/*
 * Keeps the installed fork in one function-local shared pointer, empty until Install; Installed
 * hands out a shared copy.
 */
#include "platform/pictures/ResourceFork.h"

namespace pf {

namespace {
ResourceForkPtr& InstalledSlot() {
  static ResourceForkPtr fork;
  return fork;
}
}  // namespace

ResourceForkPtr ResourceFork::Installed() {
  return InstalledSlot();
}
void ResourceFork::Install(ResourceForkPtr fork) {
  InstalledSlot() = std::move(fork);
}

}  // namespace pf
