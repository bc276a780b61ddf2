// What the camera module's grabber needs of the program, handed to the module's factory as
// plain function pointers. The module links none of the program's libraries: the framework's
// code and its state (pictures, windows) stay in one copy, the program's, and the module only
// calls back into it through these.
#pragma once

#include "framework/Picture.h"

class QImage;

namespace fw {
class Window;
}

namespace pf {

struct VideoGrabberHost {
  // A new picture holding a copy of `image`; nil for a null image.
  fw::PicturePtr (*PictureFromImage)(const QImage& image) = nullptr;
  // Shows `picture` as the window's backdrop.
  void (*SetBackdrop)(fw::Window& window, const fw::PicturePtr& picture) = nullptr;
};

}  // namespace pf
