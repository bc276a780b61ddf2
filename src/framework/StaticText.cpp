/*
 * A read-only, plain-text label whose settings live in fields. Every setter stores one field, and
 * UpdateLabel rebuilds the text, alignment, wrapping, font and colour from all of them, so the
 * order in which keys arrive does not change the result.
 */
#include "framework/StaticText.h"

#include <QLabel>

namespace fw {

StaticText::StaticText() {
  auto* label = new QLabel();
  label->setTextFormat(Qt::PlainText);  // a child's text is never markup
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  SetWidget(label);
  // Applies the defaults so the label matches the fields before any key is set.
  UpdateLabel();
}

StaticText::~StaticText() = default;

const ClassInfo& StaticText::Class() {
  // The order of the entries is the designer's key order.
  static const ClassInfo info("StaticText", &RectControl::Class(),
                              {
                                  Prop("Text", &StaticText::SetText),
                                  Unwritten("_statictext21"),
                                  Prop("TextAlign", &StaticText::SetTextAlign),
                                  Prop("TextColor", &StaticText::SetTextColor),
                                  Prop("TextFont", &StaticText::SetTextFont),
                                  Prop("TextSize", &StaticText::SetTextSize),
                                  Prop("Bold", &StaticText::SetBold),
                                  Prop("Italic", &StaticText::SetItalic),
                                  Prop("Underline", &StaticText::SetUnderline),
                                  Prop("MultiLine", &StaticText::SetMultiLine),
                                  Prop("DataSource", &StaticText::SetDataSource),
                                  Prop("DataField", &StaticText::SetDataField),
                              },
                              {});
  return info;
}

void StaticText::SetText(const String& text) {
  text_ = text;
  UpdateLabel();
}
void StaticText::SetTextAlign(int align) {
  textAlign_ = align;
  UpdateLabel();
}
void StaticText::SetTextColor(Color c) {
  textColor_ = c;
  UpdateLabel();
}
void StaticText::SetTextFont(const String& font) {
  textFont_ = font;
  UpdateLabel();
}
void StaticText::SetTextSize(int size) {
  textSize_ = size;
  UpdateLabel();
}
void StaticText::SetBold(bool v) {
  bold_ = v;
  UpdateLabel();
}
void StaticText::SetItalic(bool v) {
  italic_ = v;
  UpdateLabel();
}
void StaticText::SetUnderline(bool v) {
  underline_ = v;
  UpdateLabel();
}
void StaticText::SetMultiLine(bool v) {
  multiLine_ = v;
  UpdateLabel();
}

void StaticText::UpdateLabel() {
  auto* label = static_cast<QLabel*>(Widget());
  QString text = QString::fromStdString(text_);
  // Pairs are replaced first, because replacing lone '\r' first would turn "\r\n" into two line
  // breaks.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  label->setText(text);
  // TextAlign 1 centres and 2 right-aligns; any other value, including 0 or a negative one, aligns
  // left. The text always starts at the top.
  Qt::Alignment h = textAlign_ == 1 ? Qt::AlignHCenter : textAlign_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(h | Qt::AlignTop);
  // Without MultiLine the text does not wrap, but explicit line breaks still show.
  label->setWordWrap(multiLine_);
  QFont font(QString::fromStdString(textFont_));
  // A size of zero or less falls back to 12 pixels.
  font.setPixelSize(textSize_ > 0 ? textSize_ : 12);
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(textColor_.r, textColor_.g, textColor_.b));
  // Setting the same colour for the disabled group keeps the style from greying a disabled label.
  palette.setColor(QPalette::Disabled, QPalette::WindowText,
                   QColor(textColor_.r, textColor_.g, textColor_.b));
  label->setPalette(palette);
}

}  // namespace fw
