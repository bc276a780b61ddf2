#include "documents/DrawingCanvas.h"

#include "framework/Picture.h"

namespace pd {

const fw::ClassInfo& DrawingCanvas::Class() {
  // Declaration order after the canvas's own; records write CurrentTool, Fill and foreColor.
  static const fw::ClassInfo info("DrawingCanvas", &fw::Canvas::Class(),
                                  {
                                      fw::Unwritten("shapes"),
                                      fw::Prop("CurrentTool", &DrawingCanvas::SetCurrentTool),
                                      fw::Unwritten("Buffer"),
                                      fw::Prop("Fill", &DrawingCanvas::SetFill),
                                      fw::Prop("foreColor", &DrawingCanvas::SetForeColor),
                                      fw::Unwritten("thickness"),
                                      fw::Unwritten("tempCursor"),
                                  },
                                  {});
  return info;
}

void DrawingCanvas::Event_Open() {
  // The empty sheet: white inside a black frame, the size of the canvas.
  if (Width() > 0 && Height() > 0) {
    fw::PicturePtr sheet = fw::Picture::New(Width(), Height());
    fw::Graphics& g = sheet->GetGraphics();
    g.ForeColor = fw::Color(255, 255, 255);
    g.FillRect(0, 0, Width(), Height());
    g.ForeColor = fw::Color(0, 0, 0);
    g.DrawRect(0, 0, Width(), Height());
    SetBackdrop(sheet);
  }
  fw::Canvas::Event_Open();
}

}  // namespace pd
