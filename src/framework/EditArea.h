// Framework-private: the text edit behind a multi-line or styled EditField. Typed and pasted
// text goes through `filterInsert` (mask and length limit) and is always taken as plain text;
// a single-line area lets Return and Enter pass on like a line edit does.
#pragma once

#include <QTextEdit>
#include <functional>

namespace fw {

class EditArea : public QTextEdit {
 public:
  EditArea();

  // Answers the part of `text` that may be inserted in place of the selection (empty: none).
  std::function<QString(const QString& text)> filterInsert;
  bool singleLine = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace fw
