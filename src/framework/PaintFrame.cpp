/*
 * Hands each paint a transparent ARGB image. The outermost paint gets a view onto one shared store
 * that only grows, and a nested paint gets a private image. The destructor drops the view and
 * marks the store free again.
 */
#include "framework/PaintFrame.h"

#include <algorithm>

namespace fw {
namespace {

struct SharedFrame {
  QImage store;
  bool inUse = false;
};

SharedFrame& Shared() {
  static SharedFrame frame;
  return frame;
}

}  // namespace

PaintFrame::PaintFrame(QSize size) {
  if (size.isEmpty()) return;
  SharedFrame& shared = Shared();
  if (shared.inUse) {
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (!image_.isNull()) image_.fill(Qt::transparent);
    return;
  }
  // Each side grows to the larger of the two: a 100x50 store asked for 80x90 becomes 100x90.
  if (shared.store.width() < size.width() || shared.store.height() < size.height()) {
    shared.store =
        QImage(std::max(shared.store.width(), size.width()), std::max(shared.store.height(), size.height()),
               QImage::Format_ARGB32_Premultiplied);
  }
  // A failed allocation leaves image_ null and the store not in use.
  if (shared.store.isNull()) return;
  shared.inUse = true;
  shared_ = true;
  // The store's top left part, lines as long as the store's: its pixels, not a copy.
  image_ = QImage(shared.store.bits(), size.width(), size.height(), shared.store.bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
}

PaintFrame::~PaintFrame() {
  // The view is dropped before inUse clears, so no later paint shares the store while this image
  // still points into it.
  image_ = QImage();
  if (shared_) Shared().inUse = false;
}

}  // namespace fw
