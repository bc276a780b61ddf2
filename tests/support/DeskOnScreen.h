// What the closed desk looks like on the screen, for the end-to-end tests: the 1024 x 768
// main window centred on the screen (on the main monitor; its top right corner on a smaller
// one), in front of the black backdrop that covers the rest.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace testing_support {

inline bool SameColour(QRgb a, QRgb b) {
  return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b);
}

// Whether every one of `points` lies on `shot` and shows exactly `colour`.
inline bool PixelsAre(const QImage& shot, const std::vector<QPoint>& points, QRgb colour) {
  for (QPoint p : points) {
    if (!shot.rect().contains(p) || !SameColour(shot.pixel(p), colour)) return false;
  }
  return true;
}

// How many pixels of `area` on `shot` show exactly `colour`.
inline int PixelsOfColour(const QImage& shot, const QRect& area, QRgb colour) {
  int n = 0;
  const QRect inside = area & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) n += SameColour(shot.pixel(x, y), colour);
  }
  return n;
}

// The frame the toolkit draws around the text field that has the keyboard (in the active
// window). Keys are typed only once it shows around the field they are for: under openbox a
// click waits until the window manager, which sees every click on a window first, lets it go
// on, while keys sent after the click do not wait. Typed at once after a click on a loaded
// machine, they reach the field that had the keyboard before.
constexpr QRgb kFocusRing = qRgb(0x26, 0x70, 0x9e);
inline bool FocusRingAround(const QImage& shot, const QRect& field) {
  return !shot.isNull() && PixelsOfColour(shot, field, kFocusRing) >= field.width() / 2;
}

// Where the main window stands on a screen of `screen`'s size: centred where it fits; on a lower
// screen its top at the screen's top, on a narrower one its right edge at the screen's right edge
// (the parents' button, in its top right corner, stays on the screen).
inline QRect MainWindowArea(QSize screen) {
  const int x = screen.width() >= 1024 ? (screen.width() - 1024) / 2 : screen.width() - 1024;
  const int y = screen.height() >= 768 ? (screen.height() - 768) / 2 : 0;
  return QRect(x, y, 1024, 768);
}

// Where it stands on the main monitor `monitor`.
inline QRect MainWindowArea(const QRect& monitor) {
  return QRect(monitor.topLeft() + MainWindowArea(monitor.size()).topLeft(), QSize(1024, 768));
}

// The main window's art shows at `window` (nowhere black at the corners and centre of what the
// main monitor `monitor` shows of it) and, where the monitor is larger than the window, the black
// backdrop around it.
inline bool DeskShownOn(const QImage& shot, const QRect& monitor, const QRect& window) {
  const QRect seen = window & monitor;
  if (shot.isNull() || seen.isEmpty()) return false;
  for (QPoint p : {seen.center(), seen.topLeft(), seen.topRight(), seen.bottomLeft(), seen.bottomRight()}) {
    if (!shot.rect().contains(p) || SameColour(shot.pixel(p), qRgb(0, 0, 0))) return false;
  }
  for (QPoint p : {monitor.topLeft(), monitor.bottomRight(), window.topLeft() - QPoint(1, 1),
                   window.bottomRight() + QPoint(1, 1), QPoint(window.left() - 1, window.center().y()),
                   QPoint(window.right() + 1, window.center().y())}) {
    // A screen no larger than the window has no backdrop to see.
    if (window.contains(p) || !monitor.contains(p)) continue;
    if (!SameColour(shot.pixel(p), qRgb(0, 0, 0))) return false;
  }
  return true;
}

// The same with the main window where the program places it on the monitor.
inline bool DeskShownOn(const QImage& shot, const QRect& monitor) {
  return DeskShownOn(shot, monitor, MainWindowArea(monitor));
}

// The same on a screen that is the main monitor.
inline bool DeskShown(const QImage& shot) {
  return DeskShownOn(shot, shot.rect());
}

// The parents' button on the main window (window coordinates): it opens the quit panel with
// the keyboard in its password field.
constexpr QPoint kParentsButton(984 + 20, 18);
// The quit panel on the main window.
constexpr QPoint kQuitPanel(119, 151);
constexpr QSize kQuitPanelSize(502, 177);

// Whether the quit panel has opened on a main window at `window`: its place shows something
// else than in `before`.
inline bool QuitPanelOpened(const QImage& shot, const QImage& before, QPoint window) {
  const QRect panel(window + kQuitPanel, kQuitPanelSize);
  return !shot.isNull() && shot.size() == before.size() && shot.copy(panel) != before.copy(panel);
}

// Whether the quit panel's red line ("incorrect password") shows: pure red pixels inside its
// text box (well inside the panel's red frame), on a main window at `window`.
inline bool QuitPanelRefusalShown(const QImage& shot, QPoint window) {
  if (shot.isNull()) return false;
  const int left = window.x() + kQuitPanel.x() + 40, top = window.y() + kQuitPanel.y() + 104;
  for (int y = top; y < top + 20; ++y) {
    for (int x = left; x < left + 380; ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) return true;
    }
  }
  return false;
}

}  // namespace testing_support
