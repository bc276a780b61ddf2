// The application's built-in resources: pictures and cursors found by numeric id. Pictures
// and cursors are numbered apart, so one id may name both a picture and a cursor.
//
// The running program has one installed resource fork (the art store); tests install a
// FakeResourceFork instead. Nothing is installed until start-up does so, and the accessors
// treat a missing fork as a nil object.
#pragma once

#include <memory>

#include "framework/MouseCursor.h"
#include "framework/Picture.h"

namespace pf {

class ResourceFork;
using ResourceForkPtr = std::shared_ptr<ResourceFork>;

class ResourceFork {
 public:
  virtual ~ResourceFork() = default;

  // A new picture for the resource id on every call, or nil when there is no such picture.
  // The picture carries no mask: masks are pictures of their own in the catalogue.
  virtual fw::PicturePtr GetPicture(int id) = 0;
  // A new cursor for the resource id on every call, or nil when there is no such cursor.
  virtual fw::MouseCursorPtr getCursor(int id) = 0;

  // The resource fork of the running application, or nil.
  static ResourceForkPtr Installed();
  // Makes `fork` the application's resource fork; nil removes it.
  static void Install(ResourceForkPtr fork);
};

}  // namespace pf
