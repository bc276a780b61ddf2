// A named file type. Code that creates a file names its type ("pref"); the type's Mac type
// and creator codes, which the Linux file system has no place for, are kept as extended
// attributes of the file where the file system allows them and silently skipped where not.
// Types are registered once at start-up and live until exit.
#pragma once

#include <memory>

#include "framework/Types.h"

namespace fw {

class FolderItem;

class FileType {
 public:
  String Name;        // "pref", "text/richtext"
  String Extensions;  // ".rtx", or empty
  String MacType;     // four characters, "TEXT"
  String MacCreator;  // four characters, "????"

  // The extended attributes that carry the codes.
  static const String kTypeAttribute;     // "mac.type"
  static const String kCreatorAttribute;  // "mac.creator"

  // Records this type's codes on `file`. False where the file system keeps no attributes
  // (nothing else happens then).
  bool MarkFile(const FolderItem& file) const;

  // The registry of the program's file types.
  static void Register(std::shared_ptr<const FileType> type);
  static std::shared_ptr<const FileType> Find(const String& name);  // nullptr when unknown
  static void ClearRegistry();
};

}  // namespace fw
