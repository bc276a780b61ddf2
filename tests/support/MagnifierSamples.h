// How the magnifier page looks on the screen, for the end-to-end test and the magnifier bench:
// the panel at `panel` (its top-left corner on the screen, 643 x 440) shows the 100 x 100
// square around the pointer, sample (i, j) being screen pixel (pointer.x - 49 + i,
// pointer.y - 49 + j), black off the screen, stretched 6.43 pixels across and 4.4 down.
#pragma once

#include <QImage>
#include <QPoint>

namespace testing_support {

// Where sample (i, j) shows on the screen: the centre of its enlarged cell.
inline QPoint MagnifiedSampleAt(QPoint panel, int i, int j) {
  return panel + QPoint(static_cast<int>((i + 0.5) * 6.43), static_cast<int>((j + 0.5) * 4.4));
}

// How many of the square's samples around `pointer` the panel in `shot` shows wrongly: 0 once
// the magnifier page is up and shows the screen as it is.
inline int WrongSamples(const QImage& shot, QPoint panel, QPoint pointer) {
  int wrong = 0;
  for (int j = 0; j < 100; ++j) {
    for (int i = 0; i < 100; ++i) {
      const QPoint source = pointer + QPoint(i - 49, j - 49);
      const QRgb expected = shot.rect().contains(source) ? shot.pixel(source) : qRgb(0, 0, 0);
      if ((shot.pixel(MagnifiedSampleAt(panel, i, j)) & 0xffffff) != (expected & 0xffffff)) ++wrong;
    }
  }
  return wrong;
}

// How many of the samples the panel in `shot` shows are exactly `colour`.
inline int SamplesOfColour(const QImage& shot, QPoint panel, QRgb colour) {
  int count = 0;
  for (int j = 0; j < 100; ++j) {
    for (int i = 0; i < 100; ++i) count += (shot.pixel(MagnifiedSampleAt(panel, i, j)) & 0xffffff) == (colour & 0xffffff);
  }
  return count;
}

}  // namespace testing_support
