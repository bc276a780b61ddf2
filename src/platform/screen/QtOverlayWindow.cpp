#include "platform/screen/QtOverlayWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <optional>

#include "framework/PictureImpl.h"

namespace pf {
namespace {

// The pixels of `pic` seen through `mask`, prepared once per pair of pictures.
const QImage& Composed(const OverlayImage& image) {
  static std::weak_ptr<fw::Picture> lastPic;
  static std::weak_ptr<fw::Picture> lastMask;
  static QImage composed;
  if (!image.Pic()) {
    static const QImage none;
    return none;
  }
  if (lastPic.lock() == image.Pic() && lastMask.lock() == image.MaskPic() && !composed.isNull())
    return composed;
  const QImage& src = fw::PictureImage(*image.Pic());
  composed = src.convertToFormat(QImage::Format_ARGB32);
  if (image.MaskPic()) {
    QImage mask = fw::PictureImage(*image.MaskPic()).scaled(src.size());
    for (int y = 0; y < composed.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(composed.scanLine(y));
      const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      for (int x = 0; x < composed.width(); ++x) {
        line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - qGray(m[x]));
      }
    }
  }
  composed = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  lastPic = image.Pic();
  lastMask = image.MaskPic();
  return composed;
}

class OverlaySurface : public QWidget {
 public:
  explicit OverlaySurface(bool& restack)
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    restack_ = &restack;
    qApp->installEventFilter(this);
  }
  QImage shown;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ZOrderChange || type == QEvent::WindowActivate) &&
        watched != this && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      *restack_ = true;
    }
    return false;
  }

 private:
  bool* restack_;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, shown);
  }
};

// Where the image has pixels; an image with none gives a region outside the window (an empty
// region would mean "no shape", the whole window).
QRegion Shape(const QImage& image) {
  QRegion region(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
  return region.isEmpty() ? QRegion(-2, -2, 1, 1) : region;
}

bool SameImage(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  return std::memcmp(a.constBits(), b.constBits(), static_cast<size_t>(a.sizeInBytes())) == 0;
}

}  // namespace

struct QtOverlayWindow::Impl {
  QPointer<OverlaySurface> surface;
  QImage content;  // what was drawn; shown at the next Present
  bool presentPending = false;
  int level = 0;
  int left = 0;
  int top = 0;
  int presents = 0;
  int moves = 0;
  std::function<void()> settleBeforePresent;
  bool restack = false;  // another window came to the front

  ~Impl() { delete surface; }

  // Presents when the event loop is about to wait again, after `settle` (a clear not
  // followed by a draw is painted then). No event is posted: a follower that redraws the same
  // image every millisecond costs a flag and a comparison.
  void SchedulePresent(const std::weak_ptr<Impl>&, std::function<void()> settle) {
    settleBeforePresent = std::move(settle);
    if (surface != nullptr) presentPending = true;
  }

  // Runs each time the event loop is about to wait: shows new pixels, and stands in front
  // again when another window of the program was shown or raised meanwhile.
  void BeforeWaiting() {
    if (surface == nullptr) return;
    if (restack && surface->isVisible()) surface->raise();
    restack = false;
    if (!presentPending) return;
    if (settleBeforePresent) settleBeforePresent();
    Present();
  }

  void Present() {
    presentPending = false;
    if (surface == nullptr || SameImage(content, surface->shown)) return;
    surface->shown = content;
    // The window's shape is the drawn pixels: clicks and the screen beneath show through the
    // rest even without a compositing manager.
    surface->setMask(Shape(content));
    surface->update();
    ++presents;
  }

  void Move() {
    if (surface == nullptr) return;
    surface->move(left, top);
    ++moves;
  }
};

namespace {
// What the content holds when it is one image drawn into a cleared window: the follower
// clears and draws the same image every tick, which then changes nothing and paints nothing.
struct Drawn {
  const fw::Picture* pic = nullptr;
  const fw::Picture* mask = nullptr;
  QRectF rect;
  bool operator==(const Drawn&) const = default;
};

class QtOverlayContext : public OverlayContext, public std::enable_shared_from_this<QtOverlayContext> {
 public:
  explicit QtOverlayContext(std::weak_ptr<void> owner, QtOverlayWindow::Impl* d)
      : owner_(std::move(owner)), d_(d) {}
  void ClearRect(const OverlayRect& r) override {
    if (!Alive()) return;
    const QRectF rect(r.Left, r.Top, r.Width, r.Height);
    if (rect.contains(QRectF(d_->content.rect()))) {
      // A clear of the whole window is only noted: the next draw may put back what is there.
      if (drawn_.has_value()) {
        cleared_ = *drawn_;
        drawn_.reset();
      }
      pendingClear_ = true;
      Changed();
      return;
    }
    PaintPendingClear();
    QPainter p(&d_->content);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect, Qt::transparent);
    drawn_.reset();
    Changed();
  }
  void DrawPicture(const OverlayImage& image, const OverlayRect& r) override {
    if (!Alive()) return;
    const Drawn next{image.Pic().get(), image.MaskPic().get(), QRectF(r.Left, r.Top, r.Width, r.Height)};
    if (pendingClear_ && cleared_.has_value() && *cleared_ == next) {
      pendingClear_ = false;  // the same image again: the content stays as it is
      drawn_ = next;
      return;
    }
    const QImage& pixels = Composed(image);
    if (pixels.isNull()) return;
    const bool fresh = pendingClear_;
    PaintPendingClear();
    QPainter p(&d_->content);
    p.drawImage(next.rect, pixels);
    if (fresh) {
      drawn_ = next;
    } else {
      drawn_.reset();  // drawn over other pixels: no longer one image
    }
    Changed();
  }
  void Flush() override {
    if (!Alive()) return;
    PaintPendingClear();
    d_->Present();
  }

 private:
  bool Alive() const { return !owner_.expired() && d_->surface != nullptr; }
  void PaintPendingClear() {
    if (!pendingClear_) return;
    pendingClear_ = false;
    cleared_.reset();
    d_->content.fill(Qt::transparent);
  }
  void Changed() {
    auto self = std::static_pointer_cast<QtOverlayWindow::Impl>(owner_.lock());
    d_->SchedulePresent(self, [context = weak_from_this()] {
      if (auto c = context.lock(); c != nullptr && c->Alive()) c->PaintPendingClear();
    });
  }
  std::weak_ptr<void> owner_;
  QtOverlayWindow::Impl* d_;
  std::optional<Drawn> drawn_;
  std::optional<Drawn> cleared_;
  bool pendingClear_ = false;
};
}  // namespace

QtOverlayWindow::QtOverlayWindow() : d_(std::make_shared<Impl>()) {}
QtOverlayWindow::~QtOverlayWindow() = default;

int QtOverlayWindow::Create(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return -50;  // a parameter error, as the system would answer
  delete d_->surface;
  d_->surface = new OverlaySurface(d_->restack);
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    std::weak_ptr<Impl> weak = d_;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, d_->surface, [weak] {
      if (auto d = weak.lock()) d->BeforeWaiting();
    });
  }
  d_->surface->setGeometry(left, top, width, height);
  d_->content = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  d_->content.fill(Qt::transparent);
  d_->surface->shown = d_->content;
  d_->surface->setMask(Shape(d_->content));
  d_->left = left;
  d_->top = top;
  if (d_->surface->winId() == 0) {
    delete d_->surface;
    return -1;
  }
  return 0;
}

void QtOverlayWindow::Show() {
  if (d_->surface == nullptr) return;
  d_->surface->show();
  d_->surface->raise();
}

void QtOverlayWindow::Hide() {
  if (d_->surface != nullptr) d_->surface->hide();
}

bool QtOverlayWindow::Visible() const {
  return d_->surface != nullptr && d_->surface->isVisible();
}

void QtOverlayWindow::SetLevel(int level) {
  d_->level = level;
  if (d_->surface != nullptr && d_->surface->isVisible()) d_->surface->raise();
}

int QtOverlayWindow::Level() const {
  return d_->level;
}

std::shared_ptr<OverlayContext> QtOverlayWindow::Context() {
  if (d_->surface == nullptr) return nullptr;
  return std::make_shared<QtOverlayContext>(std::weak_ptr<void>(d_), d_.get());
}

void QtOverlayWindow::SetLeft(int left) {
  if (left == d_->left) return;
  d_->left = left;
  d_->Move();
}

void QtOverlayWindow::SetTop(int top) {
  if (top == d_->top) return;
  d_->top = top;
  d_->Move();
}

int QtOverlayWindow::Left() const {
  return d_->left;
}

int QtOverlayWindow::Top() const {
  return d_->top;
}

QWidget* QtOverlayWindow::WidgetForTest() const {
  return d_->surface;
}

int QtOverlayWindow::PresentsForTest() const {
  return d_->presents;
}

int QtOverlayWindow::MovesForTest() const {
  return d_->moves;
}

}  // namespace pf
