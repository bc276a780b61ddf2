#include "painting/DrawingCanvas.h"

#include "assets/Cursors.h"
#include "framework/MouseCursor.h"
#include "framework/Picture.h"
#include "framework/PictureOnFirstUse.h"
#include "framework/Text.h"
#include "painting/sErase.h"
#include "painting/sFreehand.h"
#include "painting/sLine.h"
#include "painting/sOval.h"
#include "painting/sPicture.h"
#include "painting/sRectangle.h"

namespace pd {

// The canvas takes the mouse itself, with no handler bound: the widget, set up by the base
// class before this class existed, learns it here.
DrawingCanvas::DrawingCanvas() {
  UpdateMouseTransparency();
}
DrawingCanvas::~DrawingCanvas() = default;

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
  DoBackdrop();
  fw::Canvas::Event_Open();
}

void DrawingCanvas::DoBackdrop() {
  if (Width() <= 2 || Height() <= 2) return;
  // The painting and its sheet are made when first used: the painting page, not shown at
  // start-up, holds no pixels until it shows.
  buffer_ = fw::NewPictureDrawnOnFirstUse(Width() - 2, Height() - 2, 32);
  bufferGraphics_ = nullptr;
  under_ = nullptr;
  // A new picture is white: it already shows an empty painting.
  bufferValid_ = shapes_.empty();
  bufferItems_ = 0;
  newest_ = {};
  notShown_ = Box{0, 0, buffer_->Width(), buffer_->Height()};

  const int width = Width(), height = Height();
  // The white sheet with its black outline, filled once.
  SetBackdrop(fw::NewPictureFilledOnFirstUse(width, height, 8, fw::Color(255, 255, 255),
                                             [width, height](fw::Graphics& g) {
                                               g.ForeColor = fw::Color(0, 0, 0);
                                               g.PenWidth = 1;
                                               g.PenHeight = 1;
                                               g.DrawRect(0, 0, width, height);
                                             }));
}

BoundsTrackingGraphics& DrawingCanvas::BufferGraphics() {
  if (bufferGraphics_ == nullptr) bufferGraphics_ = std::make_unique<BoundsTrackingGraphics>(buffer_->GetGraphics());
  return *bufferGraphics_;
}

std::unique_ptr<DrawItem> DrawingCanvas::NewItemFor(const fw::String& tool) {
  if (fw::TextEquals(tool, "RECT")) return std::make_unique<sRectangle>();
  if (fw::TextEquals(tool, "OVAL")) return std::make_unique<sOval>();
  if (fw::TextEquals(tool, "LINE")) return std::make_unique<sLine>();
  if (fw::TextEquals(tool, "ERSE")) return std::make_unique<sErase>();
  if (fw::TextEquals(tool, "FRHD")) return std::make_unique<sFreehand>();
  return nullptr;
}

// A press makes the item with the settings of this moment; it is first drawn at the next
// redraw. A press with an unknown tool makes nothing and takes no drags, so no older item is
// changed by them.
bool DrawingCanvas::Event_MouseDown(int x, int y) {
  std::unique_ptr<DrawItem> item = NewItemFor(currentTool_);
  if (item == nullptr) return false;
  item->MouseDown(x, y);
  item->SetProperties(fill_, foreColor_, thickness_);
  const bool bufferHoldsAllBefore = bufferValid_ && bufferItems_ == shapes_.size();
  shapes_.push_back(std::move(item));
  newest_ = {};
  if (bufferHoldsAllBefore) {
    newest_.active = true;
    newest_.index = shapes_.size() - 1;
  }
  return true;
}

void DrawingCanvas::Event_MouseDrag(int x, int y) {
  if (shapes_.empty()) return;
  shapes_.back()->MouseDrag(x, y);
  if (!newest_.active || newest_.index + 1 != shapes_.size()) bufferValid_ = false;
  DrawIntoBuffer();
}

void DrawingCanvas::Event_MouseEnter() {
  SetMouseCursor(paintbrushcur());
}

void DrawingCanvas::Event_MouseExit() {
  SetMouseCursor(fw::MouseCursor::FromStandard(fw::MouseCursor::Standard::Arrow));
}

// The canvas shows the painting through its own drawing layer; the event's graphics is not
// used. Outside a change nothing is drawn here, so a paint does not ask for another.
void DrawingCanvas::Event_Paint(fw::Graphics&) {
  DrawIntoBuffer();
}

void DrawingCanvas::DrawIntoBuffer() {
  if (buffer_ == nullptr) return;
  CopyToScreen(UpdateBuffer().United(notShown_));
  notShown_ = Box{};
}

DrawingCanvas::Box DrawingCanvas::UpdateBuffer() {
  if (!bufferValid_) return RedrawEverything();
  if (newest_.active && newest_.index + 1 != shapes_.size()) newest_ = {};
  BufferGraphics().TakeBox();
  if (newest_.active) return StepNewestItem();
  for (size_t i = bufferItems_; i < shapes_.size(); ++i) shapes_[i]->DrawInto(BufferGraphics());
  bufferItems_ = shapes_.size();
  return BufferGraphics().TakeBox();
}

// White over the whole buffer, then every item in order.
DrawingCanvas::Box DrawingCanvas::RedrawEverything() {
  BoundsTrackingGraphics& g = BufferGraphics();
  g.ForeColor = fw::Color(255, 255, 255);
  g.FillRect(0, 0, Width(), Height());
  for (const auto& item : shapes_) item->DrawInto(g);
  bufferValid_ = true;
  bufferItems_ = shapes_.size();
  newest_ = {};
  g.TakeBox();
  return Box{0, 0, buffer_->Width(), buffer_->Height()};
}

// One drawing step of the item being dragged: everything before it is in `Buffer` already.
DrawingCanvas::Box DrawingCanvas::StepNewestItem() {
  BoundsTrackingGraphics& g = BufferGraphics();
  DrawItem& item = *shapes_[newest_.index];
  bufferItems_ = shapes_.size();
  if (newest_.kind != NewestItem::Kind::Redraws && item.DrawGrowth(g, newest_.drawn)) {
    newest_.kind = NewestItem::Kind::Grows;
    return g.TakeBox();
  }
  if (newest_.kind == NewestItem::Kind::Unknown) {
    // Nothing of the item is drawn yet: keep what lies under it.
    newest_.kind = NewestItem::Kind::Redraws;
    if (under_ == nullptr) under_ = fw::Picture::New(buffer_->Width(), buffer_->Height(), 32);
    under_->GetGraphics().DrawPicture(buffer_, 0, 0);
  }
  const Box last = newest_.covered;
  if (!last.Empty()) {
    g.DrawPicture(under_, last.left, last.top, last.Width(), last.Height(), last.left, last.top, last.Width(),
                  last.Height());
  }
  g.TakeBox();
  item.DrawInto(g);
  newest_.covered = g.TakeBox();
  return last.United(newest_.covered);
}

void DrawingCanvas::CopyToScreen(const Box& box) {
  if (box.Empty()) return;
  GetGraphics().DrawPicture(buffer_, box.left + 1, box.top + 1, box.Width(), box.Height(), box.left, box.top,
                            box.Width(), box.Height());
}

void DrawingCanvas::Clear() {
  shapes_.clear();
  newest_ = {};
  bufferValid_ = false;
}

fw::PicturePtr DrawingCanvas::GetContents() {
  DrawIntoBuffer();
  return buffer_;
}

void DrawingCanvas::openDMpic(const fw::PicturePtr& picture) {
  auto item = std::make_unique<sPicture>();
  item->thing = picture;
  item->left = 0;
  item->top = 0;
  shapes_.push_back(std::move(item));
}

}  // namespace pd
