// Framework-private: the transparent image a control draws on with the pixel model during one
// paint (a canvas's Paint event, a shape), before it goes on the screen. Controls paint one at
// a time on the toolkit's thread, so one image serves them all: it is made once, grows to the
// largest control painted, and each paint clears only the part it uses. A paint inside another
// (never seen) gets an image of its own.
#pragma once

#include <QImage>
#include <QSize>

namespace fw {

class PaintFrame {
 public:
  explicit PaintFrame(QSize size);
  ~PaintFrame();
  PaintFrame(const PaintFrame&) = delete;
  PaintFrame& operator=(const PaintFrame&) = delete;

  // Transparent, of the size asked for; a null image for an empty size or when none could be
  // made.
  QImage& Image() { return image_; }

 private:
  QImage image_;
  bool shared_ = false;  // a view of the shared image, given back when the paint ends
};

}  // namespace fw
