// The painting of the canvas as one picture. So far the canvas shows only its sheet (the
// backdrop): the picture is that sheet inside the frame, on white.
#include "documents/DrawingCanvas.h"
#include "framework/Picture.h"

namespace pd {

fw::PicturePtr DrawingCanvas::GetContents() {
  fw::PicturePtr painting = fw::Picture::New(Width() - 2, Height() - 2);
  if (painting == nullptr) return nullptr;
  fw::Graphics& g = painting->GetGraphics();
  g.ForeColor = fw::Color(255, 255, 255);
  g.FillRect(0, 0, painting->Width(), painting->Height());
  if (fw::PicturePtr sheet = Backdrop()) g.DrawPicture(sheet, -1, -1);
  return painting;
}

}  // namespace pd
