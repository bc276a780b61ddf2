// A check box with a caption. Value is the tick. Every change of Value, by a click or by code,
// raises "Action" (only when the value really changes). "MouseDown" is raised before a click
// toggles the box; a handler that answers true keeps the box as it is.
// Designer keys 20 to 29.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class CheckBox : public RectControl {
 public:
  CheckBox();
  ~CheckBox() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  bool Value() const { return value_; }
  void SetValue(bool v);
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return textSize_; }  // pixels; 0 the default size
  void SetTextSize(int size);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  const String& DataSource() const { return dataSource_; }
  void SetDataSource(const String& v) { dataSource_ = v; }
  const String& DataField() const { return dataField_; }
  void SetDataField(const String& v) { dataField_ = v; }

  virtual void Event_Action() { RaiseEvent<void>("Action"); }

  // Framework: a click on the box (after MouseDown answered false).
  void ClickedByUser();

 private:
  void UpdateFont();
  String caption_;
  bool value_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  String dataSource_;
  String dataField_;
};

}  // namespace fw
