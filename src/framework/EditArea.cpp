#include "framework/EditArea.h"

#include <QKeyEvent>
#include <QMimeData>

namespace fw {

namespace {
// What a key types into the text, or nothing for keys that edit or move instead.
QString TypedText(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return QStringLiteral("\n");
  QString t = e->text();
  if (t.isEmpty() || e->matches(QKeySequence::Paste)) return QString();
  // A shortcut (Ctrl+A, Ctrl+Shift+Z) types nothing, whatever text the key carries; the
  // editor does the same.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return QString();
  for (QChar c : t) {
    if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f) return QString();
  }
  return t;
}
}  // namespace

EditArea::EditArea() {
  setAcceptRichText(false);  // pasted or dropped markup arrives as its plain text
}

void EditArea::keyPressEvent(QKeyEvent* e) {
  if (singleLine && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    e->ignore();
    return;
  }
  if (e->key() == Qt::Key_Tab && tabChangesFocus()) {
    QTextEdit::keyPressEvent(e);
    return;
  }
  QString typed = TypedText(e);
  if (!typed.isEmpty() && !isReadOnly() && filterInsert && filterInsert(typed) != typed) {
    e->accept();  // the key would break the mask or the limit: it types nothing
    return;
  }
  QTextEdit::keyPressEvent(e);
}

bool EditArea::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void EditArea::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText() || isReadOnly()) return;
  QString text = source->text();
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  if (singleLine) text = text.section(u'\n', 0, 0);
  if (filterInsert) text = filterInsert(text);
  if (text.isEmpty()) return;
  textCursor().insertText(text);
  ensureCursorVisible();
}

}  // namespace fw
