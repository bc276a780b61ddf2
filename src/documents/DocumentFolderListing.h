// The documents a drawer lists: the regular files of a documents sub-folder, sorted by name.
// Hidden entries (names starting with "."), folders and symbolic links are left out, so a
// drawer never offers something that is not a document file of its own.
#pragma once

#include <vector>

#include "framework/FolderItem.h"

namespace pd {

// Empty for a nil or unreadable folder.
std::vector<fw::String> DocumentFileNames(const fw::FolderItemPtr& folder);

}  // namespace pd
