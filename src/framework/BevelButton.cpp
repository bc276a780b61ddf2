/*
 * Wraps a checkable toolbar-style button whose checked state mirrors Value. Setters store a field,
 * then either push it straight to the widget (Value, AcceptFocus) or call UpdateLook, which
 * rebuilds text, icon, style, bevel and font from all the stored fields at once. A user click goes
 * through ClickedByUser, which applies the button type's rule to Value before raising Action.
 * Setting Value by code never raises it.
 */
#include "framework/BevelButton.h"

#include <QPixmap>
#include <QToolButton>

#include "framework/ButtonCaption.h"
#include "framework/PictureImpl.h"

namespace fw {
namespace {
// Valid only for the widget set in the constructor, which is always a QToolButton.
QToolButton* ButtonOf(QWidget* w) {
  return static_cast<QToolButton*>(w);
}
}  // namespace

BevelButton::BevelButton() {
  auto* button = new QToolButton();
  // Always checkable: the checked state is how Value shows, for every button type. The
  // click handler puts the state back where the type says it stays.
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QAbstractButton::clicked, [this](bool) { ClickedByUser(); });
  SetWidget(button);
  // Applies the defaults (empty caption, no icon, font "System") so the widget matches the fields
  // before any setter runs.
  UpdateLook();
}

BevelButton::~BevelButton() = default;

const ClassInfo& BevelButton::Class() {
  // Icon has no setter in this table; a picture reaches the button only through SetIcon by code.
  static const ClassInfo info("BevelButton", &RectControl::Class(),
                              {
                                  Prop("Caption", &BevelButton::SetCaption),
                                  Prop("CaptionAlign", &BevelButton::SetCaptionAlign),
                                  Prop("CaptionPlacement", &BevelButton::SetCaptionPlacement),
                                  Prop("CaptionDelta", &BevelButton::SetCaptionDelta),
                                  Unwritten("Icon"),
                                  Prop("IconAlign", &BevelButton::SetIconAlign),
                                  Prop("IconDX", &BevelButton::SetIconDX),
                                  Prop("IconDY", &BevelButton::SetIconDY),
                                  Prop("Bevel", &BevelButton::SetBevel),
                                  Prop("HasMenu", &BevelButton::SetHasMenu),
                                  Prop("Value", &BevelButton::SetValue),
                                  Prop("MenuValue", &BevelButton::SetMenuValue),
                                  Prop("ButtonType", &BevelButton::SetButtonType),
                                  Prop("AcceptFocus", &BevelButton::SetAcceptFocus),
                                  Prop("TextFont", &BevelButton::SetTextFont),
                                  Prop("TextSize", &BevelButton::SetTextSize),
                                  Prop("Bold", &BevelButton::SetBold),
                                  Prop("Italic", &BevelButton::SetItalic),
                                  Prop("Underline", &BevelButton::SetUnderline),
                              },
                              {Ev<void()>("Action")});
  return info;
}

void BevelButton::SetCaption(const String& caption) {
  caption_ = caption;
  UpdateLook();
}

void BevelButton::SetCaptionPlacement(int v) {
  captionPlacement_ = v;
  UpdateLook();
}

void BevelButton::SetIcon(const PicturePtr& pic) {
  icon_ = pic;
  UpdateLook();
}

void BevelButton::SetBevel(int v) {
  bevel_ = v;
  UpdateLook();
}

void BevelButton::SetValue(bool v) {
  value_ = v;
  ButtonOf(Widget())->setChecked(v);
}

void BevelButton::SetAcceptFocus(bool v) {
  acceptFocus_ = v;
  Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void BevelButton::SetTextFont(const String& font) {
  textFont_ = font;
  UpdateLook();
}
void BevelButton::SetTextSize(int size) {
  textSize_ = size;
  UpdateLook();
}
void BevelButton::SetBold(bool v) {
  bold_ = v;
  UpdateLook();
}
void BevelButton::SetItalic(bool v) {
  italic_ = v;
  UpdateLook();
}
void BevelButton::SetUnderline(bool v) {
  underline_ = v;
  UpdateLook();
}

// For a push button (type 0) value_ is left as it was. A sticky button (type 2) pressed while down
// stays true.
void BevelButton::ClickedByUser() {
  if (buttonType_ == 1) {
    value_ = !value_;
  } else if (buttonType_ == 2) {
    value_ = true;
  }
  // Runs after the toolkit has already toggled the checked state itself, so writing value_ back
  // undoes that for a push button. Example: type 0 with Value false; the click checks the widget,
  // and setChecked(false) clears it again.
  ButtonOf(Widget())->setChecked(value_);
  RunEventMethod([this] { Event_Action(); });
}

void BevelButton::UpdateLook() {
  QToolButton* button = ButtonOf(Widget());
  button->setText(CaptionText(caption_));
  if (icon_ != nullptr) {
    button->setIcon(QIcon(QPixmap::fromImage(PictureWithAlpha(*icon_))));
    button->setIconSize(QSize(icon_->Width(), icon_->Height()));
  } else {
    button->setIcon(QIcon());
  }
  // No caption with an icon shows the icon alone; no icon shows text alone, even when the caption
  // is empty; otherwise placement 4 puts the text under the icon.
  if (caption_.empty() && icon_ != nullptr) {
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  } else if (icon_ == nullptr) {
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else if (captionPlacement_ == 4) {
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  } else {
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  // Auto-raise draws the frame only while the pointer is over the button.
  button->setAutoRaise(bevel_ == 4);
  button->setFont(CaptionFont(textFont_, textSize_, bold_, italic_, underline_));
}

}  // namespace fw
