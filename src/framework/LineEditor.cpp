#include "framework/LineEditor.h"

#include <QKeyEvent>

namespace fw {

namespace {

// The line edit copies its selection to the clipboard, and on X to the primary selection,
// only in the normal echo mode: it does so after every key it handles (select all, a shifted
// arrow, the X keyboard scheme's delete-to-end-of-line) and on a button release (a drag, a
// double or triple click). While one of those is handled the echo mode is another, so nothing
// is copied; the text shown is back before anything is painted. The password mode keeps the
// shown text as long as the text, so positions, selections and deletions by character work as
// usual. Undo, redo and the word keys do not (in that mode undo empties the field and the word
// keys go to the ends): those never come here (EditAsInNormalMode). Switching the mode sets
// the input method hints of that mode; the field's own are put back with the normal mode.
class CopyingOff {
 public:
  explicit CopyingOff(QLineEdit& line) : line_(line), hints_(line.inputMethodHints()) {
    line_.setEchoMode(QLineEdit::Password);
  }
  ~CopyingOff() {
    line_.setEchoMode(QLineEdit::Normal);
    line_.setInputMethodHints(hints_);
  }
  CopyingOff(const CopyingOff&) = delete;
  CopyingOff& operator=(const CopyingOff&) = delete;

 private:
  QLineEdit& line_;
  Qt::InputMethodHints hints_;
};

void WordOn(QLineEdit& line, bool mark) {
  line.layoutDirection() == Qt::LeftToRight ? line.cursorWordForward(mark) : line.cursorWordBackward(mark);
}

void WordBack(QLineEdit& line, bool mark) {
  line.layoutDirection() == Qt::LeftToRight ? line.cursorWordBackward(mark) : line.cursorWordForward(mark);
}

// Deletes the selection, or else the word after (or before) the insertion point.
void DeleteWord(QLineEdit& line, bool forward) {
  if (line.isReadOnly()) return;
  if (!line.hasSelectedText()) forward ? line.cursorWordForward(true) : line.cursorWordBackward(true);
  if (line.hasSelectedText()) line.del();
}

// The keys whose handling depends on the echo mode, each with what the line edit does for it
// in the normal mode, in the order it tries them (no platform binds one key to two of them),
// done through its public editing functions, which never copy anything.
struct ModeDependentKey {
  QKeySequence::StandardKey key;
  void (*edit)(QLineEdit& line);
};

constexpr ModeDependentKey kModeDependentKeys[] = {
    {QKeySequence::Undo,
     [](QLineEdit& line) {
       if (!line.isReadOnly()) line.undo();
     }},
    {QKeySequence::Redo,
     [](QLineEdit& line) {
       if (!line.isReadOnly()) line.redo();
     }},
    {QKeySequence::MoveToNextWord, [](QLineEdit& line) { WordOn(line, false); }},
    {QKeySequence::MoveToPreviousWord, [](QLineEdit& line) { WordBack(line, false); }},
    {QKeySequence::SelectNextWord, [](QLineEdit& line) { WordOn(line, true); }},
    {QKeySequence::SelectPreviousWord, [](QLineEdit& line) { WordBack(line, true); }},
    {QKeySequence::DeleteEndOfWord, [](QLineEdit& line) { DeleteWord(line, true); }},
    {QKeySequence::DeleteStartOfWord, [](QLineEdit& line) { DeleteWord(line, false); }},
};

// Does what the line edit does in the normal echo mode for a key of kModeDependentKeys, or
// for Control with Backspace outside the standard bindings (with Shift, say), which deletes the
// word before the insertion point there too. False for any other key.
bool EditAsInNormalMode(QLineEdit& line, QKeyEvent* e) {
  for (const ModeDependentKey& k : kModeDependentKeys) {
    if (e->matches(k.key)) {
      k.edit(line);
      return true;
    }
  }
  if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_Backspace) {
    if (!line.isReadOnly()) {
      line.cursorWordBackward(true);
      line.del();
    }
    return true;
  }
  return false;
}

}  // namespace

void LineEditor::SetSealed(bool v) {
  sealed_ = v;
  setContextMenuPolicy(v ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  // The line edit drags its selection out only when dragging is enabled, which it is not by
  // default: that alone keeps drags out, since a button press is handled in the normal echo
  // mode. Sealing turns it off in case it was turned on.
  if (v) setDragEnabled(false);
  // Input methods are asked not to learn or suggest what is typed.
  const Qt::InputMethodHints secret = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  setInputMethodHints(v ? inputMethodHints() | secret : inputMethodHints() & ~secret);
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery property) const {
  return inputMethodQuery(property, QVariant());
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery property, QVariant argument) const {
  if (sealed_) {
    switch (property) {
      case Qt::ImSurroundingText:
      case Qt::ImCurrentSelection:
      case Qt::ImTextBeforeCursor:
      case Qt::ImTextAfterCursor:
        return QString();
      case Qt::ImCursorPosition:
      case Qt::ImAnchorPosition:
      case Qt::ImAbsolutePosition:
        return 0;
      default:
        break;
    }
  }
  return QLineEdit::inputMethodQuery(property, argument);
}

void LineEditor::keyPressEvent(QKeyEvent* e) {
  if (!sealed_ || echoMode() != QLineEdit::Normal) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  // Copy and cut do nothing: a cut would take away the text without it going anywhere.
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
    e->accept();
    return;
  }
  if (EditAsInNormalMode(*this, e)) {
    e->accept();
    return;
  }
  CopyingOff off(*this);
  QLineEdit::keyPressEvent(e);
}

void LineEditor::mouseReleaseEvent(QMouseEvent* e) {
  if (!sealed_ || echoMode() != QLineEdit::Normal) {
    QLineEdit::mouseReleaseEvent(e);
    return;
  }
  CopyingOff off(*this);
  QLineEdit::mouseReleaseEvent(e);
}

}  // namespace fw
