// Framework-private: the line edit behind a one-line plain EditField (and every password
// field). A sealed one shows its text as typed and edits as any field does (undo and redo, word
// moves and word deletes), but never lets the text out: no copy or cut by key or by
// EditField::Copy, no context menu, no drag, on X no export of a selection (by mouse or by
// keys) to the primary selection that a middle click pastes elsewhere, and nothing of it in the
// answers to an input method.
#pragma once

#include <QLineEdit>

namespace fw {

class LineEditor : public QLineEdit {
  Q_OBJECT

 public:
  LineEditor() = default;

  bool Sealed() const { return sealed_; }
  void SetSealed(bool v);

  // Input methods read the text around the insertion point here (by an event, or by this
  // method through the meta-object): a sealed editor answers as an empty one.
  QVariant inputMethodQuery(Qt::InputMethodQuery property) const override;
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery property, QVariant argument) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool sealed_ = false;
};

}  // namespace fw
