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
// keys go to the ends): those never come here (EditByWordOrHistory). Switching the mode sets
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

// What the line edit does in the normal echo mode for each key whose handling depends on the
// mode, in the order it tries them (no key of any platform's bindings matches two of them),
// done through its public editing functions, which never copy anything.
enum class WordEdit {
  kUndo,
  kRedo,
  kNextWord,
  kPreviousWord,
  kSelectNextWord,
  kSelectPreviousWord,
  kDeleteEndOfWord,
  kDeleteStartOfWord
};

struct WordKey {
  QKeySequence::StandardKey key;
  WordEdit edit;
};

constexpr WordKey kWordKeys[] = {
    {QKeySequence::Undo, WordEdit::kUndo},
    {QKeySequence::Redo, WordEdit::kRedo},
    {QKeySequence::MoveToNextWord, WordEdit::kNextWord},
    {QKeySequence::MoveToPreviousWord, WordEdit::kPreviousWord},
    {QKeySequence::SelectNextWord, WordEdit::kSelectNextWord},
    {QKeySequence::SelectPreviousWord, WordEdit::kSelectPreviousWord},
    {QKeySequence::DeleteEndOfWord, WordEdit::kDeleteEndOfWord},
    {QKeySequence::DeleteStartOfWord, WordEdit::kDeleteStartOfWord},
};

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

bool LineEditor::EditByWordOrHistory(QKeyEvent* e) {
  const bool leftToRight = layoutDirection() == Qt::LeftToRight;
  const auto deleteWord = [this](bool forward) {
    if (isReadOnly()) return;
    if (!hasSelectedText()) forward ? cursorWordForward(true) : cursorWordBackward(true);
    if (hasSelectedText()) del();
  };
  for (const WordKey& k : kWordKeys) {
    if (!e->matches(k.key)) continue;
    switch (k.edit) {
      case WordEdit::kUndo:
        if (!isReadOnly()) undo();
        break;
      case WordEdit::kRedo:
        if (!isReadOnly()) redo();
        break;
      case WordEdit::kNextWord:
      case WordEdit::kSelectNextWord:
        leftToRight ? cursorWordForward(k.edit == WordEdit::kSelectNextWord)
                    : cursorWordBackward(k.edit == WordEdit::kSelectNextWord);
        break;
      case WordEdit::kPreviousWord:
      case WordEdit::kSelectPreviousWord:
        leftToRight ? cursorWordBackward(k.edit == WordEdit::kSelectPreviousWord)
                    : cursorWordForward(k.edit == WordEdit::kSelectPreviousWord);
        break;
      case WordEdit::kDeleteEndOfWord:
        deleteWord(true);
        break;
      case WordEdit::kDeleteStartOfWord:
        deleteWord(false);
        break;
    }
    return true;
  }
  // Control with Backspace outside the standard bindings (with Shift, say) still deletes the
  // word before the insertion point, as in the line edit.
  if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_Backspace) {
    if (!isReadOnly()) {
      cursorWordBackward(true);
      del();
    }
    return true;
  }
  return false;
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
  if (EditByWordOrHistory(e)) {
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
