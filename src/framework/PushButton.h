// A push button with a caption; a click raises "Action". Default and Cancel mark the button
// that the Return (or Enter) and the Escape key press: a key that the focused control does not
// take goes to its window (or panel), which raises the Action of the first default or cancel
// button, in creation order, that shows and is enabled there (so the button on the page that is
// showing, never one on a hidden page), looking into the panels it shows when it has none of
// its own. Designer keys from 20: Caption, Default, Cancel, TextFont, TextSize, Bold, Italic,
// Underline.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class PushButton : public RectControl {
 public:
  PushButton();
  ~PushButton() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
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

  // Presses the button from code: raises Action as a click does.
  void Push();

  virtual void Event_Action() { RaiseEvent<void>("Action"); }

 private:
  void UpdateFont();
  String caption_;
  bool default_ = false;
  bool cancel_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

}  // namespace fw
