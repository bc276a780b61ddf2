#include "framework/FolderChooser.h"

#include <QFileDialog>

namespace fw {
namespace {
struct Seam {
  bool active = false;
  FolderItemPtr answer;
  int shown = 0;
};
Seam& TheSeam() {
  static Seam seam;
  return seam;
}
}  // namespace

FolderItemPtr SelectFolder(const String& prompt) {
  Seam& seam = TheSeam();
  if (seam.active) {
    ++seam.shown;
    return seam.answer;
  }
  QString path = QFileDialog::getExistingDirectory(nullptr, QString::fromStdString(prompt));
  if (path.isEmpty()) return nullptr;
  return FolderItem::FromPath(path.toStdString());
}

void FolderChooserSeam::SetAnswerForTest(const FolderItemPtr& answer) {
  TheSeam().active = true;
  TheSeam().answer = answer;
}

int FolderChooserSeam::ShownForTest() {
  return TheSeam().shown;
}

void FolderChooserSeam::ResetForTest() {
  TheSeam() = Seam{};
}

}  // namespace fw
