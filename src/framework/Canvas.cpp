#include "framework/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "framework/ControlWidget.h"
#include "framework/ImageGraphics.h"
#include "framework/PaintFrame.h"
#include "framework/PicturePaint.h"

namespace fw {

// The persistent layer: a transparent image the size of the canvas, and a Graphics on it that
// repaints the canvas after every drawing call. The image is made at the first drawing call or
// measure: a canvas whose graphics is asked for but never drawn on (one on a page not shown
// yet) holds no pixels, and a transparent layer shows nothing.
struct Canvas::Layer : Graphics {
  explicit Layer(QWidget* w) : widget(w), width(std::max(w->width(), 1)), height(std::max(w->height(), 1)) {}

  void Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    if (image.isNull()) return;  // nothing drawn yet
    QImage next(width, height, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!image.isNull()) {
      QPainter p(&next);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, image);
    }
    image = std::move(next);
    inner = std::make_unique<ImageGraphics>(&image);
  }

  bool Drawn() const { return !image.isNull(); }
  void Make() {
    if (Drawn()) return;
    image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    inner = std::make_unique<ImageGraphics>(&image);
  }
  // Makes the layer for a first drawing that copies opaque pixels over all of `covered`: only
  // the rest is filled transparent, the copy writes every pixel inside.
  void MakeAround(const QRect& covered) {
    if (Drawn()) return;
    image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    const QRect inside = covered & image.rect();
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
      if (inside.isEmpty() || y < inside.top() || y > inside.bottom()) {
        std::fill(line, line + width, 0u);
        continue;
      }
      std::fill(line, line + inside.left(), 0u);
      std::fill(line + inside.right() + 1, line + width, 0u);
    }
    inner = std::make_unique<ImageGraphics>(&image);
  }
  // Whether drawing the part (sx, sy, sw, sh) of `pic` at (x, y, w, h) writes every pixel of
  // (x, y, w, h) that lies on the layer opaquely: a picture without a mask, not scaled, its
  // part inside the picture.
  static bool CopiesOpaquely(const Picture& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                             int sh) {
    return !pic.HasMask() && w == sw && h == sh && sw > 0 && sh > 0 && sx >= 0 && sy >= 0 &&
           int64_t(sx) + sw <= pic.Width() && int64_t(sy) + sh <= pic.Height() &&
           int64_t(x) + w < INT32_MAX && int64_t(y) + h < INT32_MAX;  // a QRect without overflow
  }

  // Hands the drawing state to the real drawing and repaints afterwards.
  template <class F>
  void Draw(F&& f) {
    Make();
    inner->ForeColor = ForeColor;
    inner->PenWidth = PenWidth;
    inner->PenHeight = PenHeight;
    HandOverTextState();
    f(*inner);
    widget->update();
  }
  // Text measures need only the text state.
  template <class F>
  auto Measure(F&& f) {
    Make();
    HandOverTextState();
    return f(*inner);
  }
  void HandOverTextState() {
    inner->TextFont = TextFont;
    inner->TextSize = TextSize;
    inner->Bold = Bold;
    inner->Italic = Italic;
    inner->Underline = Underline;
  }

  int Width() const override { return width; }
  int Height() const override { return height; }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    Draw([&](Graphics& g) { g.DrawLine(x1, y1, x2, y2); });
  }
  void DrawRect(int x, int y, int w, int h) override {
    Draw([&](Graphics& g) { g.DrawRect(x, y, w, h); });
  }
  void FillRect(int x, int y, int w, int h) override {
    Draw([&](Graphics& g) { g.FillRect(x, y, w, h); });
  }
  void DrawOval(int x, int y, int w, int h) override {
    Draw([&](Graphics& g) { g.DrawOval(x, y, w, h); });
  }
  void FillOval(int x, int y, int w, int h) override {
    Draw([&](Graphics& g) { g.FillOval(x, y, w, h); });
  }
  void DrawRoundRect(int x, int y, int w, int h, int ow, int oh) override {
    Draw([&](Graphics& g) { g.DrawRoundRect(x, y, w, h, ow, oh); });
  }
  void FillRoundRect(int x, int y, int w, int h, int ow, int oh) override {
    Draw([&](Graphics& g) { g.FillRoundRect(x, y, w, h, ow, oh); });
  }
  void DrawPolygon(const std::vector<int>& points) override {
    Draw([&](Graphics& g) { g.DrawPolygon(points); });
  }
  void FillPolygon(const std::vector<int>& points) override {
    Draw([&](Graphics& g) { g.FillPolygon(points); });
  }
  void ClearRect(int x, int y, int w, int h) override {
    Draw([&](Graphics& g) { g.ClearRect(x, y, w, h); });
  }
  void DrawPicture(const PicturePtr& pic, int x, int y) override {
    if (pic && !Drawn()) MakeFor(*pic, x, y, pic->Width(), pic->Height(), 0, 0, pic->Width(), pic->Height());
    Draw([&](Graphics& g) { g.DrawPicture(pic, x, y); });
  }
  void DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                   int sh) override {
    if (pic && !Drawn()) MakeFor(*pic, x, y, w, h, sx, sy, sw, sh);
    Draw([&](Graphics& g) { g.DrawPicture(pic, x, y, w, h, sx, sy, sw, sh); });
  }
  // A canvas's first drawing is often a picture over all or nearly all of it (a painting, a
  // drawing): the layer is then not filled transparent where the picture goes.
  void MakeFor(const Picture& pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    if (CopiesOpaquely(pic, x, y, w, h, sx, sy, sw, sh)) MakeAround(QRect(x, y, w, h));
  }
  void DrawString(const String& text, int x, int baseline, int wrapWidth) override {
    Draw([&](Graphics& g) { g.DrawString(text, x, baseline, wrapWidth); });
  }
  int StringWidth(const String& text) override {
    return Measure([&](Graphics& g) { return g.StringWidth(text); });
  }
  int TextHeight() override {
    return Measure([](Graphics& g) { return g.TextHeight(); });
  }
  int TextAscent() override {
    return Measure([](Graphics& g) { return g.TextAscent(); });
  }
  Color Pixel(int x, int y) const override {
    const_cast<Layer*>(this)->Make();
    return inner->Pixel(x, y);
  }
  void SetPixel(int x, int y, Color c) override {
    Draw([&](Graphics& g) { g.SetPixel(x, y, c); });
  }

  QWidget* widget;
  int width, height;
  QImage image;
  std::unique_ptr<ImageGraphics> inner;
};

Canvas::Canvas() {
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->onResize = [this, w] {
    if (layer_ != nullptr) layer_->Resize(std::max(w->width(), 1), std::max(w->height(), 1));
  };
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

Canvas::~Canvas() = default;

const ClassInfo& Canvas::Class() {
  static const ClassInfo info("Canvas", &RectControl::Class(),
                              {
                                  Unwritten("Graphics"),
                                  Unwritten("Backdrop"),
                                  Prop("AcceptFocus", &Canvas::SetAcceptFocus),
                                  Prop("AcceptTabs", &Canvas::SetAcceptTabs),
                                  Prop("UseFocusRing", &Canvas::SetUseFocusRing),
                                  Prop("EraseBackground", &Canvas::SetEraseBackground),
                              },
                              {Ev<void(Graphics&)>("Paint")});
  return info;
}

void Canvas::SetBackdrop(const PicturePtr& pic) {
  backdrop_ = pic;
  Widget()->update();
}

void Canvas::SetAcceptFocus(bool v) {
  acceptFocus_ = v;
  Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

Graphics& Canvas::GetGraphics() {
  if (layer_ == nullptr) layer_ = std::make_unique<Layer>(Widget());
  return *layer_;
}

void Canvas::Refresh(bool /*eraseBackground*/) {
  Widget()->update();
}

void Canvas::RefreshRect(int x, int y, int w, int h) {
  Widget()->update(x, y, w, h);
}

void Canvas::Scroll(int dx, int dy) {
  if (layer_ != nullptr && layer_->Drawn()) {
    QImage moved(layer_->image.size(), layer_->image.format());
    moved.fill(Qt::transparent);
    {
      QPainter p(&moved);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(dx, dy, layer_->image);
    }
    layer_->image = std::move(moved);
    layer_->inner = std::make_unique<ImageGraphics>(&layer_->image);
  }
  Widget()->update();
}

void Canvas::PaintWidget(QPainter& painter) {
  PaintPicture(painter, 0, 0, backdrop_);
  if (HasEventHandler("Paint") || typeid(*this) != typeid(Canvas)) {
    PaintFrame frame(Widget()->size());
    {
      ImageGraphics g(&frame.Image());
      Dispatch::Guard([&] { Event_Paint(g); });
    }
    painter.drawImage(0, 0, frame.Image());
  }
  if (layer_ != nullptr && layer_->Drawn()) painter.drawImage(0, 0, layer_->image);
}

}  // namespace fw
