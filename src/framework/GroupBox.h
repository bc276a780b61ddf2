// A frame with an optional caption at its top left; other controls name it as their container
// (InitialParent) to be shown, hidden, enabled and disabled with it. It draws only.
// Designer keys from 20: Caption, TextFont, TextSize, Bold, Italic, Underline.
#pragma once

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class GroupBox : public RectControl {
 public:
  GroupBox();
  ~GroupBox() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& v);
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& v);
  int TextSize() const { return textSize_; }
  void SetTextSize(int v);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  void PaintWidget(QPainter& p);
  String caption_;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

}  // namespace fw
