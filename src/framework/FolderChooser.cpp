/*
 * Shows the read-only folder dialog and turns the choice into a FolderItem. A static seam lets
 * tests answer in the dialog's place.
 */
#include "framework/FolderChooser.h"

#include <QStringList>

#include "framework/FolderChooserDialog.h"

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
  // While the seam is active, no dialog is built. Each call is counted and gets the preset answer,
  // which may be nil.
  if (seam.active) {
    ++seam.shown;
    return seam.answer;
  }
  std::unique_ptr<QFileDialog> dialog = MakeFolderChooserDialog(QString::fromStdString(prompt));
  if (dialog->exec() != QDialog::Accepted) return nullptr;
  const QStringList chosen = dialog->selectedFiles();
  // An empty selection or an empty path counts as cancelled.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return nullptr;
  return FolderItem::FromPath(chosen.front().toStdString());
}

void FolderChooserSeam::SetAnswerForTest(const FolderItemPtr& answer) {
  TheSeam().active = true;
  TheSeam().answer = answer;
}

int FolderChooserSeam::ShownForTest() {
  return TheSeam().shown;
}

void FolderChooserSeam::ResetForTest() {
  // Deactivates the seam and clears both the answer and the count.
  TheSeam() = Seam{};
}

}  // namespace fw
