// Helpers for widget tests of framework windows (offscreen): showing a window, sending mouse
// input through the real window-system path (so hit testing, enter/leave and the implicit
// mouse grab behave as on screen) and grabbing what a window shows.
#pragma once

#include <QImage>

#include "framework/Types.h"

class QWidget;

namespace fw {
class Window;
class RectControl;
}  // namespace fw

namespace testing_support {

// Shows the window and waits until it is exposed. False when it never was.
bool ShowAndWait(fw::Window& window);

// Mouse input at window coordinates.
void MouseMove(fw::Window& window, int x, int y);
void MousePress(fw::Window& window, int x, int y);
void MouseRelease(fw::Window& window, int x, int y);
void Click(fw::Window& window, int x, int y);

// Keys to the widget that has the keyboard focus (or the active window when none has it), as
// the window system delivers them.
void TypeText(const fw::String& text);
void PressReturn();
void PressEscape();
// Puts the pointer at screen coordinates (what fw::System::MouseX/MouseY answer offscreen).
void PlacePointer(int screenX, int screenY);

// What the window shows now (painted synchronously), as RGB32.
QImage Grab(fw::Window& window);
// What the window last put on the screen, as RGB32: its paints so far, none made for the asking.
QImage OnScreen(fw::Window& window);
fw::Color PixelAt(const QImage& image, int x, int y);

// The widget behind a control.
QWidget* WidgetOf(fw::RectControl& control);

}  // namespace testing_support
