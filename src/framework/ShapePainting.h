// Framework-private: shapes draw with the pixel model into a transparent image of their size,
// which is then put on screen.
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

#include "framework/Graphics.h"

namespace fw {

void PaintShape(QPainter& painter, const QWidget& widget, const std::function<void(Graphics&)>& draw);

}  // namespace fw
