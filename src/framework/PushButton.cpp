/*
 * Wraps a Qt push button: a click, or Push from code, raises the Action event through
 * RunEventMethod. Class registers the caption, the default and cancel flags and the font settings
 * as designer properties, and Action as the event. Each font setter stores its value and then
 * rebuilds the whole font with CaptionFont, so all five settings always apply together.
 */
#include "framework/PushButton.h"

#include <QPushButton>

#include "framework/ButtonCaption.h"

namespace fw {

PushButton::PushButton() {
  auto* button = new QPushButton();
  // Return and Escape are routed by the window (see DefaultButtons), not by Qt's dialog logic.
  button->setAutoDefault(false);
  // The clicked signal's checked flag is ignored; every click pushes.
  QObject::connect(button, &QAbstractButton::clicked, [this](bool) { Push(); });
  SetWidget(button);
  // Applies the initial font settings (System, size 0) before any setter runs.
  UpdateFont();
}

PushButton::~PushButton() = default;

const ClassInfo& PushButton::Class() {
  static const ClassInfo info("PushButton", &RectControl::Class(),
                              {
                                  Prop("Caption", &PushButton::SetCaption),
                                  Prop("Default", &PushButton::SetDefault),
                                  Prop("Cancel", &PushButton::SetCancel),
                                  Prop("TextFont", &PushButton::SetTextFont),
                                  Prop("TextSize", &PushButton::SetTextSize),
                                  Prop("Bold", &PushButton::SetBold),
                                  Prop("Italic", &PushButton::SetItalic),
                                  Prop("Underline", &PushButton::SetUnderline),
                              },
                              {Ev<void()>("Action")});
  return info;
}

void PushButton::SetCaption(const String& caption) {
  caption_ = caption;
  // caption_ keeps the text as set, while the widget shows what CaptionText makes of it.
  static_cast<QPushButton*>(Widget())->setText(CaptionText(caption));
}

void PushButton::SetDefault(bool v) {
  default_ = v;
  static_cast<QPushButton*>(Widget())->setDefault(v);  // the default button's look
}

void PushButton::Push() {
  // Event_Action is virtual, so a subclass can replace what a push raises.
  RunEventMethod([this] { Event_Action(); });
}

void PushButton::SetTextFont(const String& font) {
  textFont_ = font;
  UpdateFont();
}
void PushButton::SetTextSize(int size) {
  textSize_ = size;
  UpdateFont();
}
void PushButton::SetBold(bool v) {
  bold_ = v;
  UpdateFont();
}
void PushButton::SetItalic(bool v) {
  italic_ = v;
  UpdateFont();
}
void PushButton::SetUnderline(bool v) {
  underline_ = v;
  UpdateFont();
}

void PushButton::UpdateFont() {
  // Rebuilt from every stored setting, not only the one just changed.
  Widget()->setFont(CaptionFont(textFont_, textSize_, bold_, italic_, underline_));
}

}  // namespace fw
