// The overlay window on the toolkit: a frameless tool window outside the window manager's
// control, above every window of the program, input-transparent and never activated. Its
// shape follows the drawn pixels, so it needs no compositing manager: where nothing is
// drawn the screen beneath shows. Drawing goes into an image; a change reaches the screen
// once, at the next turn of the event loop (or at Flush), and only when the pixels differ
// from those shown, so a follower that redraws the same image every tick costs nothing.
#pragma once

#include <memory>

#include "platform/screen/OverlayWindow.h"

class QWidget;

namespace pf {

class QtOverlayWindow : public OverlayWindow {
 public:
  QtOverlayWindow();
  ~QtOverlayWindow() override;

  int Create(int left, int top, int width, int height) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  void SetLevel(int level) override;
  int Level() const override;
  std::shared_ptr<OverlayContext> Context() override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  int Left() const override;
  int Top() const override;

  // For tests: the window's widget (nil before Create), how often new pixels were shown, and
  // how often the window was moved.
  QWidget* WidgetForTest() const;
  int PresentsForTest() const;
  int MovesForTest() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> d_;
};

}  // namespace pf
