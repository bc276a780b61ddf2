// A text entry field: one line or (MultiLine) many, plain or (Styled) with fonts, sizes, styles
// and colours per character. Designer keys 20 to 4a.
//
// Text the program sees uses a single carriage return as the line end. Positions (SelStart,
// SelLength, ScrollPosition) count characters (Unicode code points) and lines from 0. Plain
// text is never interpreted as markup; a styled field takes styles only through the Sel*
// calls, the whole-field font calls and SetStyledText.
//
// Events: "TextChange" void() whenever the text (or, in a styled field, the style of some of
// its characters) really changes, by the user or by code (Text, SelText, SetStyledText, the
// Sel* style setters); "SelChange" void() whenever the selection or insertion point moves;
// "KeyDown" bool(key) before the field handles a key (true discards it); "GotFocus",
// "LostFocus", "MouseEnter", "MouseExit", "Open". Applying a designer record raises none.
//
// Typing and pasting are held to Mask (see EditMask.h) and LimitText (characters; 0 no
// limit); text set by code is taken as it is.
#pragma once

#include <functional>

#include "framework/RectControl.h"

class QTextCharFormat;

namespace fw {

class EditFieldWidget;
struct StyledRun;

class EditField : public RectControl {
 public:
  EditField();
  ~EditField() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  String Text() const;
  void SetText(const String& text);
  int SelStart() const;
  // Places the insertion point (nothing selected).
  void SetSelStart(int start);
  int SelLength() const;
  // Selects this many characters from SelStart.
  void SetSelLength(int length);
  String SelText() const;
  // Replaces the selection (or inserts at the insertion point); the insertion point follows it.
  void SetSelText(const String& text);

  bool Border() const { return border_; }
  void SetBorder(bool v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // Typed characters shown as bullets. A password field is always one line and plain.
  bool Password() const { return password_; }
  void SetPassword(bool v);
  // The text shows as typed and edits as in any field, but never leaves it: no copy or cut
  // (keys, Copy, a context menu), no drag, no selection handed to the X primary selection,
  // nothing of it told to an input method. For a secret shown so a slip can be seen. Like a
  // password field, always one line and plain.
  bool Secret() const { return secret_; }
  void SetSecret(bool v);
  bool Styled() const { return styled_; }
  void SetStyled(bool v);
  bool AcceptTabs() const { return acceptTabs_; }
  void SetAcceptTabs(bool v);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
  void SetScrollBarHorizontal(bool v);
  bool ScrollBarVertical() const { return scrollBarVertical_; }
  void SetScrollBarVertical(bool v);
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return textSize_; }  // pixels; 0 the default size, 12
  void SetTextSize(int size);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  int LimitText() const { return limitText_; }
  void SetLimitText(int n);
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool v);
  const String& DataSource() const { return dataSource_; }
  void SetDataSource(const String& v) { dataSource_ = v; }
  const String& DataField() const { return dataField_; }
  void SetDataField(const String& v) { dataField_ = v; }
  int Alignment() const { return alignment_; }  // 0 default (left), 1 left, 2 centre, 3 right
  void SetAlignment(int a);
  const String& Format() const { return format_; }
  void SetFormat(const String& v) { format_ = v; }
  const String& Mask() const { return mask_; }
  void SetMask(const String& mask);

  // The style of the selection, or with nothing selected, of the text typed next. SelBold,
  // SelItalic and SelUnderline are true when every selected character has the style; the
  // others answer for the first selected character. Setting them changes only a styled field.
  bool SelBold() const;
  void SetSelBold(bool v);
  bool SelItalic() const;
  void SetSelItalic(bool v);
  bool SelUnderline() const;
  void SetSelUnderline(bool v);
  Color SelTextColor() const;
  void SetSelTextColor(Color c);
  String SelTextFont() const;
  void SetSelTextFont(const String& font);
  int SelTextSize() const;
  void SetSelTextSize(int size);
  // Switch the style off when the whole selection has it, otherwise on.
  void ToggleSelectionBold();
  void ToggleSelectionItalic();
  void ToggleSelectionUnderline();

  // The text with its styles, as the string the program saves (see StyledDocument.h).
  String StyledText() const;
  // Loads what StyledText gave. Anything else is loaded as plain text, never as markup.
  void SetStyledText(const String& data);

  // The selection to the clipboard (never from a password or secret field); the clipboard's
  // plain text at the insertion point, held to Mask and LimitText like typing.
  void Copy();
  void Paste();

  // The first visible line; setting it scrolls (clamped to the text).
  int ScrollPosition() const;
  void SetScrollPosition(int line);

 private:
  void ContentMaybeChanged();
  void SelectionMaybeChanged();
  void StyleChanged(bool changed);
  void UpdateMode();
  void UpdateFont();
  void ApplyToAllText(const std::function<void(QTextCharFormat&)>& set);
  void StyleSelection(const std::function<bool(const StyledRun&)>& has,
                      const std::function<void(QTextCharFormat&)>& set);

  EditFieldWidget* box_;  // owned as the control's widget
  int quiet_ = 0;         // > 0 while code changes the widget: its signals are compared afterwards
  String lastText_;
  int lastSelStart_ = 0;
  int lastSelLength_ = 0;
  bool border_ = true;
  bool multiLine_ = false;
  bool readOnly_ = false;
  bool password_ = false;
  bool secret_ = false;
  bool styled_ = false;
  bool acceptTabs_ = false;
  Color textColor_{0, 0, 0};
  Color backColor_{255, 255, 255};
  bool scrollBarHorizontal_ = false;
  bool scrollBarVertical_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  int limitText_ = 0;
  bool useFocusRing_ = true;
  String dataSource_;
  String dataField_;
  int alignment_ = 0;
  String format_;
  String mask_;
};

}  // namespace fw
