/*
 * Keeps one process-wide list of file types, looked up by name. MarkFile writes a type's codes
 * onto a file through FolderItem's extended attributes.
 */
#include "framework/FileType.h"

#include <vector>

#include "framework/FolderItem.h"

namespace fw {

const String FileType::kTypeAttribute = "mac.type";
const String FileType::kCreatorAttribute = "mac.creator";

namespace {
std::vector<std::shared_ptr<const FileType>>& Registry() {
  static std::vector<std::shared_ptr<const FileType>> types;
  return types;
}
}  // namespace

bool FileType::MarkFile(const FolderItem& file) const {
  // The creator is written even when the type fails, so a file can end up with only one of the two
  // codes.
  const bool typeSet = file.SetAttribute(kTypeAttribute, MacType);
  const bool creatorSet = file.SetAttribute(kCreatorAttribute, MacCreator);
  return typeSet && creatorSet;
}

void FileType::Register(std::shared_ptr<const FileType> type) {
  if (!type) return;
  // A name already registered is replaced in place and keeps its slot. A new name goes to the end.
  // Find scans in order.
  for (auto& existing : Registry()) {
    if (existing->Name == type->Name) {
      existing = std::move(type);
      return;
    }
  }
  Registry().push_back(std::move(type));
}

std::shared_ptr<const FileType> FileType::Find(const String& name) {
  for (const auto& type : Registry()) {
    if (type->Name == name) return type;
  }
  return nullptr;
}

void FileType::ClearRegistry() {
  Registry().clear();
}

}  // namespace fw
