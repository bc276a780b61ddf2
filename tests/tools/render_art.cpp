// Renders a few SVG drawings side by side on a checkerboard, enlarged, with Qt's SVG renderer
// (the renderer the art store uses), for looking at single pictures while drawing them.
//
// Usage: render_art <output.png> <scale> <drawing.svg>...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <output.png> <scale> <drawing.svg>...\n", argv[0]);
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const double scale = std::atof(argv[2]);
  constexpr int kGap = 12;

  std::vector<QImage> images;
  int width = kGap;
  int height = 0;
  for (int i = 3; i < argc; ++i) {
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[i]));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "cannot render %s\n", argv[i]);
      return 1;
    }
    const QSize size = renderer.defaultSize();
    // Render at the drawing's own size, then enlarge without smoothing: pixels stay visible.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    p.end();
    images.push_back(image.scaled(int(size.width() * scale), int(size.height() * scale)));
    width += images.back().width() + kGap;
    height = std::max(height, images.back().height());
  }

  QImage sheet(width, height + 2 * kGap, QImage::Format_RGB32);
  sheet.fill(QColor(120, 120, 120));
  QPainter p(&sheet);
  int x = kGap;
  for (const QImage& image : images) {
    const QRect r(x, kGap, image.width(), image.height());
    for (int y = r.top(); y <= r.bottom(); y += 8) {
      for (int cx = r.left(); cx <= r.right(); cx += 8) {
        const bool dark = ((cx - r.left()) / 8 + (y - r.top()) / 8) % 2 == 0;
        p.fillRect(QRect(cx, y, 8, 8).intersected(r), dark ? QColor(200, 200, 200) : QColor(240, 240, 240));
      }
    }
    p.drawImage(r.topLeft(), image);
    x += image.width() + kGap;
  }
  p.end();
  return sheet.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
