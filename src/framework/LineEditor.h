// Framework-private: the line edit behind a one-line plain EditField (and every password
// field). A sealed one shows its text as typed but never lets it out: no copy or cut by key or
// by EditField::Copy, no context menu, no drag, and on X no export of a selection (by mouse or
// by keys) to the primary selection that a middle click pastes elsewhere. Selecting and
// retyping work as in any field.
#pragma once

#include <QLineEdit>

namespace fw {

class LineEditor : public QLineEdit {
 public:
  LineEditor() = default;

  bool Sealed() const { return sealed_; }
  void SetSealed(bool v);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool sealed_ = false;
};

}  // namespace fw
