// How layout rows find their creation pictures by catalogue name. The picture catalogue lives
// in a layer above the layout kit, so it installs its lookup here at start-up (the program's
// entry sequence; every test program through its main).
#pragma once

#include <functional>

#include "framework/Picture.h"
#include "framework/Types.h"

namespace pd {

class CreationPictures {
 public:
  // Answers false for a name the catalogue does not have; otherwise true, with `picture` set
  // to the loaded picture (nil when the resources lack it).
  using Lookup = std::function<bool(const fw::String& name, fw::PicturePtr& picture)>;

  static void Install(Lookup lookup);

  // The installed lookup's answer; false when none is installed.
  static bool Find(const fw::String& name, fw::PicturePtr& picture);
};

}  // namespace pd
