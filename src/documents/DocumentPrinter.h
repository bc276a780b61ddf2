// Prints a writing, a painting or a drawing on the default printer at once, without a dialog,
// through fw::PrintJob (a PDF file in tests). Each print reads its document and draws only on
// the printed pages: the document and the canvas it came from stay as they were.
//
// - A writing is laid out as styled text 492 wide and printed in blocks of whole lines from
//   (36, 36), at most 600 high, one block per page, on a page extent of 540 x 648 (the page's
//   units: points). An empty writing prints one blank page.
// - A painting is drawn unscaled, centred for its canvas's size: left = integer((page width -
//   canvas width) / 2), top likewise; a painting larger than the page is cut off evenly.
// - A drawing is the main window's drawing rendered at the asked size
//   (MainWindowLink::DrawingPicture: the vector canvas at its on-screen size), drawn unscaled
//   at (0, 0) of the page; what passes the page is cut off at the right and the bottom.
//   Without a main window there is nothing to print.
// Each print job is named after its kind (DocumentKinds).
#pragma once

#include "framework/Picture.h"
#include "framework/StyledDocument.h"

namespace pd {

class DocumentPrinter {
 public:
  enum class Outcome {
    kPrinted,
    kNoPrinter,       // no printer, or it refused the job: nothing was printed
    kFailed,          // the printer stopped during the job
    kNothingToPrint,  // no picture to print (no main window, or it gave none)
  };

  // The writing's page geometry, in the page's units.
  static constexpr int kPageWidth = 540;
  static constexpr int kPageHeight = 648;
  static constexpr int kMargin = 36;
  static constexpr int kLineWidth = kPageWidth - 48;     // 492
  static constexpr int kBlockHeight = kPageHeight - 48;  // 600

  static Outcome PrintWriting(const fw::StyledDocument& writing);
  // `painting` is the canvas's contents (smaller than the canvas by its frame); the offsets
  // come from the canvas's own width and height.
  static Outcome PrintPainting(const fw::PicturePtr& painting, int canvasWidth, int canvasHeight);
  // Has the main window render the drawing at width x height, then prints it.
  static Outcome PrintDrawing(int width, int height);
};

}  // namespace pd
