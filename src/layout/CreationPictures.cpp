/*
 * Holds one process-wide picture lookup in a function-local static; Install replaces it, and Find
 * answers false until one is installed.
 */
#include "layout/CreationPictures.h"

#include <utility>

namespace pd {
namespace {
CreationPictures::Lookup& Installed() {
  static CreationPictures::Lookup lookup;
  return lookup;
}
}  // namespace

void CreationPictures::Install(Lookup lookup) {
  Installed() = std::move(lookup);
}

bool CreationPictures::Find(const fw::String& name, fw::PicturePtr& picture) {
  return Installed() && Installed()(name, picture);
}

}  // namespace pd
