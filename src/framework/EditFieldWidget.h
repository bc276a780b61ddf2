// Framework-private: the widget behind an EditField. It holds a line edit (one-line plain and
// password fields) and an EditArea (multi-line or styled fields) and shows one of them. Text
// goes in and out with carriage returns as line ends; positions count code points.
#pragma once

#include <QWidget>
#include <functional>

#include "framework/EditMask.h"
#include "framework/OutsideText.h"
#include "framework/StyledDocument.h"

class QStackedLayout;
class QTextCharFormat;

namespace fw {

class EditArea;
class LineEditor;

class EditFieldWidget : public QWidget {
 public:
  struct Callbacks {
    std::function<void()> contentChanged;
    std::function<void()> selectionChanged;
    std::function<bool(const String& key)> keyDown;  // true discards the key
    std::function<void(bool in)> focusChanged;
  };

  // The most characters typing, pasting and dropping can bring into a multi-line or styled
  // field, whatever its LimitText: far beyond any child's story, and low enough that laying
  // out the whole text (even one line without a space) never holds the event loop up for
  // more than a fraction of a second (bench/editfield_bench). Text set by code is not held
  // here; text from outside is held to the same ceilings before it is set (OutsideText).
  static constexpr int kMaxTypedCharacters = static_cast<int>(OutsideText::kMaxCharacters);
  // The same for a one-line plain field (the toolkit's own ceiling for a line).
  static constexpr int kMaxLineCharacters = 32767;
  // The longest run of characters without a space or line end typing and pasting can make in
  // a multi-line or styled field: the toolkit's line breaking takes time that grows with the
  // square of such a run (a second for 200,000 letters), while text with spaces lays out in
  // linear time. No word of a story comes near it.
  static constexpr int kMaxUnbrokenCharacters = static_cast<int>(OutsideText::kMaxUnbrokenCharacters);

  EditFieldWidget();
  ~EditFieldWidget() override;

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  // From now on nothing is reported (the field is being destroyed).
  void Detach() { callbacks_ = Callbacks(); }
  // Keys the editor lets pass go on to the window without passing this widget's other event
  // filters (the control's own, which would report them a second time). Call after those.
  void ForwardPassedKeys();

  // Shows the text edit (area) or the line edit; the text moves over.
  void SetMode(bool area, bool multiLine);
  bool InArea() const;

  String Text() const;
  void SetText(const String& text);
  int SelStart() const;
  int SelLength() const;
  void Select(int start, int length);
  String SelText() const;
  // Code's insertion: not held to the mask or the limit.
  void ReplaceSelection(const String& text);

  void SetFieldStyle(const StyledRun& style, const QFont& font);
  void SetBackColor(Color c);
  void SetAlignment(int alignment);
  void SetBorder(bool v);
  void SetScrollBars(bool horizontal, bool vertical);
  void SetReadOnly(bool v);
  void SetPassword(bool v);
  // The line edit's text never leaves it (see LineEditor); the field keeps to the line edit.
  void SetSealed(bool v);
  void SetAcceptTabs(bool v);
  void SetLimit(int limit);
  void SetMask(const String& mask);
  void SetFocusRing(bool v);

  // The effective styles of the selected characters (one per stretch of one style), or of the
  // insertion point when nothing is selected.
  std::vector<StyledRun> SelectionStyles() const;
  // Applies `set` to the selection when some selected character lacks the style (`has`), or
  // to the insertion point when nothing is selected. True when a character changed.
  bool StyleSelection(const std::function<bool(const StyledRun&)>& has,
                      const std::function<void(QTextCharFormat&)>& set);
  // Applies `set` to every character and to the insertion point.
  void StyleAllText(const std::function<void(QTextCharFormat&)>& set);

  StyledDocument Document() const;
  void LoadDocument(const StyledDocument& doc);

  void Copy();
  void Paste();

  int ScrollLine() const;
  void ScrollToLine(int line);

  static QTextCharFormat FormatOf(const StyledRun& style);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  StyledRun StyleOf(const QTextCharFormat& f) const;
  QString Filter(const QString& insert) const;
  void ApplyAreaAlignment();
  void ApplyWrap();
  void Report(const std::function<void()>& fn) const {
    if (fn) fn();
  }

  QStackedLayout* stack_;
  LineEditor* line_;
  EditArea* area_;
  Callbacks callbacks_;
  StyledRun fieldStyle_;
  EditMask mask_;
  int limit_ = 0;
  int alignment_ = 0;
  bool multiLine_ = false;
  bool horizontalBar_ = false;
};

}  // namespace fw
