/*
 * Maps Qt's standard user folder locations to FolderItems; each UserFolders method asks Qt for a
 * path and hands it to FromQt.
 */
#include "framework/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace fw {
namespace {

// An empty path, which Qt returns when it finds no location, gives nullptr; any other path goes to
// FromPath in the filesystem's own encoding.
FolderItemPtr FromQt(const QString& path) {
  if (path.isEmpty()) return nullptr;
  return FolderItem::FromPath(QFile::encodeName(path).toStdString());
}

}  // namespace

FolderItemPtr UserFolders::Documents() {
  return FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

FolderItemPtr UserFolders::Preferences() {
  return FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

FolderItemPtr UserFolders::Temporary() {
  return FromQt(QDir::tempPath());
}

}  // namespace fw
