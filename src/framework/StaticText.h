// A line (or, with MultiLine, a wrapped block) of plain text; never interpreted as markup.
// A carriage return starts a new line. Designer keys 20 to 2b.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class StaticText : public RectControl {
 public:
  StaticText();
  ~StaticText() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Text() const { return text_; }
  void SetText(const String& text);
  int TextAlign() const { return textAlign_; }  // 0 left, 1 centre, 2 right
  void SetTextAlign(int align);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return textSize_; }  // points (pixels); 0 the default size, 12
  void SetTextSize(int size);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  const String& DataSource() const { return dataSource_; }
  void SetDataSource(const String& v) { dataSource_ = v; }
  const String& DataField() const { return dataField_; }
  void SetDataField(const String& v) { dataField_ = v; }

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  void UpdateLabel();
  String text_;
  int textAlign_ = 0;
  Color textColor_{0, 0, 0};
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool multiLine_ = false;
  String dataSource_;
  String dataField_;
};

}  // namespace fw
