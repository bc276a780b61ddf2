#include "framework/FolderChooserDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileSystemModel>
#include <QToolButton>

namespace fw {

std::unique_ptr<QFileDialog> MakeFolderChooserDialog(const QString& prompt) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, prompt);
  // The toolkit's own dialog: a desktop's native one would bring its own New Folder,
  // rename and delete.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly, true);
  // Read-only: the file model refuses renames, the delete action does nothing.
  dialog->setOption(QFileDialog::ReadOnly, true);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // The dialog enables "New Folder" again whenever it enters a writable folder: the button
  // goes altogether (its context-menu entry follows the button's visibility).
  for (auto* button : dialog->findChildren<QToolButton*>(QStringLiteral("newFolderButton"))) {
    button->setEnabled(false);
    button->hide();
  }
  for (QAction* action : dialog->findChildren<QAction*>()) {
    const QString name = action->objectName();
    if (name == QLatin1String("qt_new_folder_action") || name == QLatin1String("qt_rename_action") ||
        name == QLatin1String("qt_delete_action")) {
      action->setEnabled(false);
      action->setVisible(false);
    }
  }
  // No context menus and no drag and drop in the views: a drop would move folders.
  for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  return dialog;
}

}  // namespace fw
