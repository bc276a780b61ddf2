// The background picture library panel (activity page 16), as the main window needs it so far: its
// designed size. The library's own issue gives it its list, preview and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class ImageLibraryPreviewContainer : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
};

}  // namespace pd
