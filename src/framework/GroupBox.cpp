/*
 * Paints a grey frame whose top edge leaves a gap for an optional one-line caption, on a widget
 * that never takes the keyboard focus. Each setter stores its value and asks the widget to
 * repaint. PaintWidget rebuilds the font and layout from the stored fields at every paint, so
 * setters may come in any order. Class registers the same setters as designer properties on top of
 * RectControl's.
 */
#include "framework/GroupBox.h"

#include <QPainter>

#include "framework/ControlWidget.h"

namespace fw {

GroupBox::GroupBox() {
  // The widget's paint callback runs PaintWidget with this box's current fields.
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

GroupBox::~GroupBox() = default;

const ClassInfo& GroupBox::Class() {
  static const ClassInfo info("GroupBox", &RectControl::Class(),
                              {
                                  Prop("Caption", &GroupBox::SetCaption),
                                  Prop("TextFont", &GroupBox::SetTextFont),
                                  Prop("TextSize", &GroupBox::SetTextSize),
                                  Prop("Bold", &GroupBox::SetBold),
                                  Prop("Italic", &GroupBox::SetItalic),
                                  Prop("Underline", &GroupBox::SetUnderline),
                              },
                              {});
  return info;
}

void GroupBox::SetCaption(const String& v) {
  caption_ = v;
  Widget()->update();
}
void GroupBox::SetTextFont(const String& v) {
  textFont_ = v;
  Widget()->update();
}
void GroupBox::SetTextSize(int v) {
  textSize_ = v;
  Widget()->update();
}
void GroupBox::SetBold(bool v) {
  bold_ = v;
  Widget()->update();
}
void GroupBox::SetItalic(bool v) {
  italic_ = v;
  Widget()->update();
}
void GroupBox::SetUnderline(bool v) {
  underline_ = v;
  Widget()->update();
}

void GroupBox::PaintWidget(QPainter& p) {
  const int w = Widget()->width();
  const int h = Widget()->height();
  QFont font(QString::fromStdString(textFont_));
  // TextSize 0 (the default) or a negative size paints at 12 pixels.
  font.setPixelSize(textSize_ > 0 ? textSize_ : 12);
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  QFontMetrics metrics(font);
  // With a caption the frame's top edge runs through the middle of the caption's line.
  int top = caption_.empty() ? 0 : metrics.height() / 2;
  QString text = QString::fromStdString(caption_);
  // Line breaks become spaces, so the caption draws on one line as wide as the gap measured below.
  text.replace('\r', ' ').replace('\n', ' ');
  // The top edge leaves a gap for the caption, so the window shows behind the caption's text.
  const int gapLeft = 8;
  // Example: a caption 40 pixels wide gives gapRight = 8 + 40 + 6 = 54, so the top edge breaks
  // from x 8 to 53.
  const int gapRight = caption_.empty() ? gapLeft : gapLeft + metrics.horizontalAdvance(text) + 6;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(160, 160, 160));
  const int bottom = h - 1;
  const int right = w - 1;
  if (caption_.empty()) {
    p.drawLine(0, top, right, top);
  } else {
    p.drawLine(0, top, gapLeft - 1, top);
    // When the caption is wider than the box, the right part of the top edge is left out rather
    // than drawn backwards.
    if (gapRight <= right) p.drawLine(gapRight, top, right, top);
  }
  p.drawLine(0, top, 0, bottom);
  p.drawLine(right, top, right, bottom);
  p.drawLine(0, bottom, right, bottom);
  if (caption_.empty()) return;
  p.setFont(font);
  p.setPen(IsEnabled() ? QColor(0, 0, 0) : QColor(150, 150, 150));
  // With the baseline at the ascent, the text's top sits at y 0, so the edge at half the line
  // height crosses its middle.
  p.drawText(gapLeft + 3, metrics.ascent(), text);
}

}  // namespace fw
