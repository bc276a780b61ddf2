#include "framework/LineEditor.h"

#include <QKeyEvent>

namespace fw {

namespace {

// The line edit copies its selection to the clipboard, and on X to the primary selection,
// only in the normal echo mode: it does so after every key it handles (select all, a shifted
// arrow, the X keyboard scheme's delete-to-end-of-line) and on a button release (a drag, a
// double or triple click). While one of those is handled the echo mode is another, so nothing
// is copied; the text shown is back before anything is painted. The password mode keeps the
// shown text as long as the text, so positions and deletions work as usual.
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

}  // namespace

void LineEditor::SetSealed(bool v) {
  sealed_ = v;
  setContextMenuPolicy(v ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  if (v) setDragEnabled(false);
  // Input methods are asked not to learn or suggest what is typed.
  const Qt::InputMethodHints secret = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  setInputMethodHints(v ? inputMethodHints() | secret : inputMethodHints() & ~secret);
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
