// The folder chooser may be shown to a child before the desk is locked: it shows folders
// only and nothing in it can make, rename, move or delete a folder.
#include "framework/FolderChooser.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "framework/FolderChooserDialog.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

class FolderChooser : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(scratch_ / "root/Keep/inside");
    scratch_.Write("root/Keep/inside/story.txt", "Once upon a time");
    scratch_.Write("root/letter.txt", "Dear");
    dialog_ = fw::MakeFolderChooserDialog("Choose a folder for the documents");
    dialog_->setDirectory(QString::fromStdString(scratch_ / "root"));
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    model_ = dialog_->findChild<QFileSystemModel*>();
    ASSERT_NE(model_, nullptr);
    // Wait until the model has read the folder.
    const QModelIndex root = model_->index(QString::fromStdString(scratch_ / "root"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model_->rowCount(root) > 0; }, 5000));
  }

  QModelIndex Keep() const { return model_->index(QString::fromStdString(scratch_ / "root/Keep")); }

  testing_support::ScratchDir scratch_;
  std::unique_ptr<QFileDialog> dialog_;
  QFileSystemModel* model_ = nullptr;
};

TEST_F(FolderChooser, ShowsFoldersOnly) {
  EXPECT_EQ(dialog_->fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(dialog_->testOption(QFileDialog::ShowDirsOnly));
  EXPECT_TRUE(dialog_->testOption(QFileDialog::DontUseNativeDialog));
  const QModelIndex root = model_->index(QString::fromStdString(scratch_ / "root"));
  for (int row = 0; row < model_->rowCount(root); ++row) {
    EXPECT_TRUE(model_->isDir(model_->index(row, 0, root))) << model_->index(row, 0, root).data().toString().toStdString();
  }
}

TEST_F(FolderChooser, OffersNoWayToChangeAFolder) {
  // No New Folder button, and the make/rename/delete actions are off.
  for (auto* button : dialog_->findChildren<QToolButton*>(QStringLiteral("newFolderButton"))) {
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
  }
  for (QAction* action : dialog_->findChildren<QAction*>()) {
    const QString name = action->objectName();
    if (name == "qt_new_folder_action" || name == "qt_rename_action" || name == "qt_delete_action") {
      EXPECT_FALSE(action->isEnabled()) << name.toStdString();
      action->trigger();  // even when triggered, nothing happens
    }
  }
  // The model refuses renames and drops; the views have no menus, no drag and no editing.
  EXPECT_TRUE(model_->isReadOnly());
  EXPECT_FALSE(model_->setData(Keep(), QStringLiteral("Renamed"), Qt::EditRole));
  EXPECT_FALSE(model_->flags(Keep()) & Qt::ItemIsEditable);
  EXPECT_FALSE(model_->flags(Keep()) & Qt::ItemIsDropEnabled);
  for (auto* view : dialog_->findChildren<QAbstractItemView*>()) {
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu) << view->objectName().toStdString();
    EXPECT_EQ(view->dragDropMode(), QAbstractItemView::NoDragDrop) << view->objectName().toStdString();
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers) << view->objectName().toStdString();
  }
  // The keys a child would try on the selected folder.
  auto* list = dialog_->findChild<QAbstractItemView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
  for (auto key : {Qt::Key_Delete, Qt::Key_F2}) QTest::keyClick(list, key);
  QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(fs::is_regular_file(scratch_ / "root/Keep/inside/story.txt"));
  EXPECT_TRUE(fs::is_directory(scratch_ / "root/Keep"));
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_ / "root"), fs::directory_iterator()), 2);
}

}  // namespace
