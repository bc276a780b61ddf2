/*
 * Implements the widget-test helpers with QTest and Qt's screen grabbing. Mouse calls are aimed at
 * the QWindow behind a window's content widget, so they take the window-system path. Key calls go
 * to whatever widget Qt reports as focused. Grab renders the content widget on demand, while
 * OnScreen copies pixels the top-level window has already put on its screen.
 */
#include "support/GuiKit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/RectControl.h"
#include "framework/Window.h"

namespace testing_support {
namespace {
// Mouse events are sent to this QWindow rather than to the widget, so Qt does its own hit testing
// as it does for real input.
QWindow* HandleOf(fw::Window& window) {
  return window.ContentWidget()->windowHandle();
}
}  // namespace

bool ShowAndWait(fw::Window& window) {
  window.Show();
  QWidget* w = window.ContentWidget();
  // Activating brings the window forward for keys. qWaitForWindowExposed then blocks until the
  // window system reports the window exposed, or times out and answers false.
  w->activateWindow();
  return QTest::qWaitForWindowExposed(w);
}

void MouseMove(fw::Window& window, int x, int y) {
  QTest::mouseMove(HandleOf(window), QPoint(x, y));
}

void PlacePointer(int screenX, int screenY) {
  QCursor::setPos(screenX, screenY);
}

void MousePress(fw::Window& window, int x, int y) {
  QTest::mousePress(HandleOf(window), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseRelease(fw::Window& window, int x, int y) {
  QTest::mouseRelease(HandleOf(window), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void Click(fw::Window& window, int x, int y) {
  MousePress(window, x, y);
  MouseRelease(window, x, y);
}

QImage Grab(fw::Window& window) {
  return window.ContentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage OnScreen(fw::Window& window) {
  QWidget* content = window.ContentWidget();
  QWidget* top = content->window();
  // grabWindow takes the top-level window's id and a rectangle inside it, so the content's offset
  // is needed. Content at (10, 30) sized 200 x 100 grabs exactly that rectangle.
  const QPoint at = content->mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), content->width(), content->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

fw::Color PixelAt(const QImage& image, int x, int y) {
  QRgb c = image.pixel(x, y);
  return fw::Color(qRed(c), qGreen(c), qBlue(c));
}

namespace {
// Where the window system delivers keys: the widget with the focus, or the active window
// itself when no widget in it has the focus.
QWidget* Focused() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) focused = QApplication::activeWindow();
  EXPECT_NE(focused, nullptr) << "no window has the keyboard";
  return focused;
}
}  // namespace

void TypeText(const fw::String& text) {
  if (QWidget* w = Focused()) QTest::keyClicks(w, QString::fromStdString(text));
}

void PressReturn() {
  if (QWidget* w = Focused()) QTest::keyClick(w, Qt::Key_Return);
}

void PressEscape() {
  if (QWidget* w = Focused()) QTest::keyClick(w, Qt::Key_Escape);
}

QWidget* WidgetOf(fw::RectControl& control) {
  return control.GetPlacement().widget;
}

}  // namespace testing_support
