// Framework-private: the dialog behind SelectFolder. It may be shown before the desk is
// locked, to a child: it shows folders only and can change nothing on disk (no new folder,
// rename, delete, or moving by drag and drop).
#pragma once

#include <QFileDialog>
#include <memory>

namespace fw {

std::unique_ptr<QFileDialog> MakeFolderChooserDialog(const QString& prompt);

}  // namespace fw
