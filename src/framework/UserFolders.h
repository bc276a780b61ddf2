// The user's standard folders, found the XDG way.
#pragma once

#include "framework/FolderItem.h"

namespace fw {

class UserFolders {
 public:
  // The user's Documents folder (XDG user dirs; ~/Documents when none is set).
  static FolderItemPtr Documents();
  // The folder for settings files: $XDG_CONFIG_HOME, or ~/.config.
  static FolderItemPtr Preferences();
  // The folder for temporary files ($TMPDIR, or /tmp).
  static FolderItemPtr Temporary();
};

}  // namespace fw
