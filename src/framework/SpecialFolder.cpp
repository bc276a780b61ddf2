/*
 * Maps three of the platform's standard locations to folder items; an empty location from the
 * toolkit gives nullptr instead of an item.
 */
#include "framework/SpecialFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace fw {
namespace {

FolderItemPtr FromQt(const QString& path) {
  if (path.isEmpty()) return nullptr;
  // encodeName turns the path into the system's file-name bytes.
  return FolderItem::FromPath(QFile::encodeName(path).toStdString());
}

}  // namespace

FolderItemPtr SpecialFolder::Documents() {
  return FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

FolderItemPtr SpecialFolder::Preferences() {
  return FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

FolderItemPtr SpecialFolder::Temporary() {
  return FromQt(QDir::tempPath());
}

}  // namespace fw
