// The background picture library (activity page 16): a column of the 40 built-in backgrounds
// as thumbnails, a large preview of the chosen one standing on its fading reflection, and two
// buttons. Load starts a new painting from the chosen background and goes to the painting
// page; cancel goes back to the painting page and leaves the painting alone.
//
// The list is filled once, when the panel opens with the main window. The painting page's
// gallery button calls UpdateFirstTime, so every visit starts on the first background.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class ImageLibraryPreviewContainer : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The size of the preview before its reflection.
  static constexpr int kPreviewWidth = 308;
  static constexpr int kPreviewHeight = 265;

  // Selects the first background (which builds its preview), repaints the preview and gives
  // the list the keyboard focus.
  void UpdateFirstTime();

  // The handlers of the panel's controls.
  void BackgroundsListbox_Open();
  void BackgroundsListbox_Change();
  bool LoadBackPicCanvas_MouseDown(int x, int y);
  bool CancelLoadPicCanvas_MouseDown(int x, int y);

  void Event_Open() override {}
  void Event_Close() override {}

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
