/*
 * Maps framework cursors to Qt cursors and keeps one application-wide blank override, pushed while
 * either the application flag or the system flag wants it.
 */
#include "framework/CursorImpl.h"

#include <QApplication>
#include <QBitmap>
#include <QPixmap>

#include "framework/PictureImpl.h"

namespace fw {
namespace {
bool appBlank = false;
bool systemHidden = false;
bool overrideSet = false;

void ApplyBlank() {
  bool want = appBlank || systemHidden;
  // Qt stacks override cursors; overrideSet keeps exactly one pushed, so repeated calls neither
  // stack nor over-pop them.
  if (want == overrideSet) return;
  if (want) {
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
  overrideSet = want;
}
}  // namespace

QCursor ToQCursor(const MouseCursorPtr& cursor) {
  if (cursor == nullptr) return QCursor(Qt::ArrowCursor);
  if (cursor->IsStandard()) {
    switch (cursor->StandardShape()) {
      case MouseCursor::Standard::Invisible:
        return QCursor(Qt::BlankCursor);
      case MouseCursor::Standard::FingerPointer:
        return QCursor(Qt::PointingHandCursor);
      case MouseCursor::Standard::IBeam:
        return QCursor(Qt::IBeamCursor);
      case MouseCursor::Standard::Wait:
        return QCursor(Qt::WaitCursor);
      case MouseCursor::Standard::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
  }
  PicturePtr image = cursor->Image();
  // A picture cursor without an image falls back to the arrow.
  if (image == nullptr) return QCursor(Qt::ArrowCursor);
  QImage argb = PictureImage(*image).convertToFormat(QImage::Format_ARGB32);
  if (PicturePtr mask = cursor->ImageMask()) {
    // The mask is stretched to the image size; alpha is 255 minus its grey, so grey 0 gives 255
    // and grey 200 gives 55.
    QImage m = PictureImage(*mask).scaled(argb.size());
    for (int y = 0; y < argb.height(); ++y) {
      for (int x = 0; x < argb.width(); ++x) {
        QRgb c = argb.pixel(x, y);
        argb.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 255 - qGray(m.pixel(x, y))));
      }
    }
  }
  return QCursor(QPixmap::fromImage(argb), cursor->HotX(), cursor->HotY());
}

void SetApplicationCursorBlank(bool blank) {
  appBlank = blank;
  ApplyBlank();
}

void SetSystemCursorHidden(bool hidden) {
  systemHidden = hidden;
  ApplyBlank();
}

bool ApplicationCursorIsBlank() {
  // True while either flag holds, since overrideSet follows their combination.
  return overrideSet;
}

}  // namespace fw
