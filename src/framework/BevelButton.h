// A bevelled button with a caption and an icon. ButtonType 0 is a push button: a click raises
// "Action" and leaves Value alone (code may set Value to show the button held down). ButtonType 1
// toggles: a click flips Value, then raises "Action". ButtonType 2 sticks: a click sets Value to
// true (a button already down stays down), then raises "Action". Setting Value by code changes
// only the look and raises nothing, so code can bring the button in line with a state without
// running the button's handler.
//
// Captions: an empty caption shows the icon alone; with both, CaptionPlacement 4 puts the caption
// below the icon, any other placement beside it. CaptionAlign, CaptionDelta, IconAlign, IconDX,
// IconDY, HasMenu and MenuValue are kept for the program but do not change the look (the icon
// and caption are centred). Bevel 4 draws no bevel until the pointer is over the button.
// Designer keys 20 to 32 (24, Icon, is never in a record).
#pragma once

#include "framework/Picture.h"
#include "framework/RectControl.h"

namespace fw {

class BevelButton : public RectControl {
 public:
  BevelButton();
  ~BevelButton() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  int CaptionAlign() const { return captionAlign_; }
  void SetCaptionAlign(int v) { captionAlign_ = v; }
  int CaptionPlacement() const { return captionPlacement_; }
  void SetCaptionPlacement(int v);
  int CaptionDelta() const { return captionDelta_; }
  void SetCaptionDelta(int v) { captionDelta_ = v; }
  PicturePtr Icon() const { return icon_; }
  void SetIcon(const PicturePtr& pic);
  int IconAlign() const { return iconAlign_; }
  void SetIconAlign(int v) { iconAlign_ = v; }
  int IconDX() const { return iconDX_; }
  void SetIconDX(int v) { iconDX_ = v; }
  int IconDY() const { return iconDY_; }
  void SetIconDY(int v) { iconDY_ = v; }
  int Bevel() const { return bevel_; }
  void SetBevel(int v);
  int HasMenu() const { return hasMenu_; }
  void SetHasMenu(int v) { hasMenu_ = v; }
  bool Value() const { return value_; }
  void SetValue(bool v);
  int MenuValue() const { return menuValue_; }
  void SetMenuValue(int v) { menuValue_ = v; }
  int ButtonType() const { return buttonType_; }  // 0 push, 1 toggle, 2 sticky
  void SetButtonType(int v) { buttonType_ = v; }
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool v);
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return textSize_; }
  void SetTextSize(int size);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);

  virtual void Event_Action() { RaiseEvent<void>("Action"); }

  // Framework: the user clicked the button (after MouseDown answered false).
  void ClickedByUser();

 private:
  void UpdateLook();
  String caption_;
  int captionAlign_ = 0;
  int captionPlacement_ = 1;
  int captionDelta_ = 0;
  PicturePtr icon_;
  int iconAlign_ = 0;
  int iconDX_ = 0;
  int iconDY_ = 0;
  int bevel_ = 0;
  int hasMenu_ = 0;
  bool value_ = false;
  int menuValue_ = 0;
  int buttonType_ = 0;
  bool acceptFocus_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

}  // namespace fw
