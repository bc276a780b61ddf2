// A canvas: a control that shows, from bottom to top, its backdrop picture at (0, 0), what its
// Paint event draws, and what code drew on its persistent Graphics (GetGraphics), which keeps
// its drawing between paints and may be drawn on at any time. Where none of the three draws,
// what lies below the canvas shows through. Designer keys 20 to 25.
#pragma once

#include <memory>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/RectControl.h"

class QPainter;

namespace fw {

class Canvas : public RectControl {
 public:
  Canvas();
  ~Canvas() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  PicturePtr Backdrop() const { return backdrop_; }
  void SetBackdrop(const PicturePtr& pic);
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool v);
  bool AcceptTabs() const { return acceptTabs_; }
  void SetAcceptTabs(bool v) { acceptTabs_ = v; }
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool v) { useFocusRing_ = v; }
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool v) { eraseBackground_ = v; }

  // The persistent drawing layer (transparent until drawn on); the same object on every call.
  // Its size follows the canvas; what was drawn stays where it was when the canvas grows.
  Graphics& GetGraphics();

  // Repaints the whole canvas (Paint runs again) / a part of it.
  void Refresh(bool eraseBackground = true);
  void RefreshRect(int x, int y, int w, int h);
  // Moves what was drawn on the persistent layer by (dx, dy); uncovered parts become clear.
  void Scroll(int dx, int dy);

  virtual void Event_Paint(Graphics& g) { RaiseEvent<void, Graphics&>("Paint", g); }

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  struct Layer;
  void PaintWidget(QPainter& painter);
  PicturePtr backdrop_;
  bool acceptFocus_ = false;
  bool acceptTabs_ = false;
  bool useFocusRing_ = false;
  bool eraseBackground_ = true;
  std::unique_ptr<Layer> layer_;
};

}  // namespace fw
