/*
 * Wraps a toolkit check box whose checked state and value_ are kept equal. A user click and code
 * both go through SetValue, which raises Action only when the value really changes. Unlike
 * BevelButton, setting Value by code does raise Action here. Every font setter feeds CaptionFont
 * through UpdateFont.
 */
#include "framework/CheckBox.h"

#include <QCheckBox>

#include "framework/ButtonCaption.h"

namespace fw {

CheckBox::CheckBox() {
  auto* box = new QCheckBox();
  // A click reaches here only when MouseDown answered false (ControlInput keeps the press
  // from the box otherwise); the box has toggled itself already.
  QObject::connect(box, &QAbstractButton::clicked, [this](bool) { ClickedByUser(); });
  SetWidget(box);
  // Applies the default font settings before any setter runs.
  UpdateFont();
}

CheckBox::~CheckBox() = default;

const ClassInfo& CheckBox::Class() {
  static const ClassInfo info("CheckBox", &RectControl::Class(),
                              {
                                  Prop("Caption", &CheckBox::SetCaption),
                                  Prop("Value", &CheckBox::SetValue),
                                  Unwritten("_checkbox22"),
                                  Prop("TextFont", &CheckBox::SetTextFont),
                                  Prop("TextSize", &CheckBox::SetTextSize),
                                  Prop("Bold", &CheckBox::SetBold),
                                  Prop("Italic", &CheckBox::SetItalic),
                                  Prop("Underline", &CheckBox::SetUnderline),
                                  Prop("DataSource", &CheckBox::SetDataSource),
                                  Prop("DataField", &CheckBox::SetDataField),
                              },
                              {Ev<void()>("Action")});
  return info;
}

void CheckBox::SetCaption(const String& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(Widget())->setText(CaptionText(caption));
}

void CheckBox::SetValue(bool v) {
  auto* box = static_cast<QCheckBox*>(Widget());
  // Compared first so setChecked is called only on a real difference; after a user click the box
  // already matches.
  if (box->isChecked() != v) box->setChecked(v);
  // Repeated values stop here, so setting true twice raises Action once.
  if (value_ == v) return;
  value_ = v;
  RunEventMethod([this] { Event_Action(); });
}

void CheckBox::ClickedByUser() {
  // Reads the state the box toggled itself to and hands it to SetValue, which raises Action when
  // that differs from value_.
  SetValue(static_cast<QCheckBox*>(Widget())->isChecked());
}

void CheckBox::SetTextFont(const String& font) {
  textFont_ = font;
  UpdateFont();
}
void CheckBox::SetTextSize(int size) {
  textSize_ = size;
  UpdateFont();
}
void CheckBox::SetBold(bool v) {
  bold_ = v;
  UpdateFont();
}
void CheckBox::SetItalic(bool v) {
  italic_ = v;
  UpdateFont();
}
void CheckBox::SetUnderline(bool v) {
  underline_ = v;
  UpdateFont();
}

void CheckBox::UpdateFont() {
  Widget()->setFont(CaptionFont(textFont_, textSize_, bold_, italic_, underline_));
}

}  // namespace fw
