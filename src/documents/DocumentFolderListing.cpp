#include "documents/DocumentFolderListing.h"

namespace pd {

std::vector<fw::String> DocumentFileNames(const fw::FolderItemPtr& folder) {
  std::vector<fw::String> names;
  if (folder == nullptr || !folder->Directory()) return names;
  // Count and Item give the entries sorted by name, hidden ones left out.
  const int count = folder->Count();
  for (int i = 1; i <= count; ++i) {
    fw::FolderItemPtr item = folder->Item(i);
    if (item != nullptr && item->IsRegularFile()) names.push_back(item->Name());
  }
  return names;
}

}  // namespace pd
