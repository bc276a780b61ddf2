// Reading what fw::PrintJob wrote into its test PDF file with the poppler tools: the page
// count from `pdfinfo`, a page's pixels from `pdftoppm` at 72 dpi (one pixel per point), and
// where the printable area lies on the sheet.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

namespace testing_support {

// The "Pages:" line of pdfinfo; -1 when pdfinfo fails.
int PdfPageCount(const std::string& pdf);
// Page `page` (from 1) rendered at 72 dpi; a null image when pdftoppm fails.
QImage RenderPdfPage(const std::string& pdf, int page);
// The printable area of a job's page on the sheet, in points (= pixels of RenderPdfPage):
// the page surface of fw::PrintJob is laid over this rectangle.
QRect PrintableAreaOnSheet();
// The smallest rectangle holding every pixel for which `wanted` answers true (empty when none).
template <class Wanted>
QRect BoundsOf(const QImage& image, Wanted wanted) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (wanted(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace testing_support
