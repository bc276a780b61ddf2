/*
 * Carries out the document folder's operations on a fw::OutsideFolder opened afresh from the
 * stored path on every call, so no open folder is kept between calls. Names are listed through
 * Entries, which caps the count at kMaxListed, and UsedIn builds on Entries to find a name clash.
 * CreateNew checks for a clash before the exclusive create and again through the create's result.
 * Reads go through ReadExplained, which turns each reader problem into a reason for the user; Read
 * keeps only the data.
 */
#include "documents/DocumentFolder.h"

#include <algorithm>
#include <cstring>

#include "app/App.h"
#include "documents/DocumentName.h"
#include "documents/DocumentOrder.h"
#include "framework/FolderItem.h"
#include "framework/OutsideFileReader.h"
#include "framework/OutsideFileWriter.h"
#include "framework/OutsideFolder.h"
#include "framework/Text.h"

namespace pd {
namespace {

// Names of the folder's entries that `keep` accepts, at most kMaxListed of them.
std::vector<fw::String> Entries(const fw::OutsideFolder& folder, const std::function<bool(const fw::String&)>& keep) {
  return folder.Names(keep, DocumentFolder::kMaxListed);
}

bool UsedIn(const fw::OutsideFolder& folder, const fw::String& name) {
  // True when Entries finds at least one entry that fw::TextEquals matches with `name`; this does
  // not test whether the folder is open, so callers test IsOpen first.
  return !Entries(folder, [&](const fw::String& entry) { return fw::TextEquals(entry, name); }).empty();
}

// A new file `name` with `bytes`, made by exclusive create: kWritten when it is complete.
DocumentFolder::Saved CreateNew(const fw::OutsideFolder& folder, const fw::String& name, const fw::String& bytes) {
  if (UsedIn(folder, name)) return DocumentFolder::Saved::kNameUsed;
  switch (fw::OutsideFileWriter::CreateIn(folder, name, bytes)) {
    case fw::OutsideFileWriter::Created::kWritten:
      return DocumentFolder::Saved::kWritten;
    // The name can appear between the UsedIn check and the create; the exclusive create reports
    // that, and it counts as a used name as well.
    case fw::OutsideFileWriter::Created::kExists:
      return DocumentFolder::Saved::kNameUsed;
    case fw::OutsideFileWriter::Created::kFailed:
      break;
  }
  // kFailed, and any create result not listed above, end here.
  return DocumentFolder::Saved::kFailed;
}

}  // namespace

std::optional<DocumentFolder> DocumentFolder::OfKind(DocumentKind kind) {
  const App* app = App::Instance();
  if (app == nullptr || app->docsFolder == nullptr) return std::nullopt;
  // The path is the documents folder's path, a "/", then the kind's folder name from KindRow.
  return DocumentFolder(app->docsFolder->Path() + "/" + KindRow(kind).folder);
}

std::vector<fw::String> DocumentFolder::List() const {
  const fw::OutsideFolder folder(path_);
  if (!folder.IsOpen()) return {};
  std::vector<fw::String> names = Entries(folder, [&](const fw::String& name) {
    // Hidden names (a leading dot) and anything that is not a regular file are left out before
    // sorting.
    return name.front() != '.' && folder.IsRegularFile(name);
  });
  std::sort(names.begin(), names.end(), DocumentOrder::Before);
  return names;
}

bool DocumentFolder::Exists() const {
  return fw::OutsideFolder(path_).IsOpen();
}

bool DocumentFolder::NameUsed(const fw::String& name) const {
  const fw::OutsideFolder folder(path_);
  return folder.IsOpen() && UsedIn(folder, name);
}

DocumentFolder::Saved DocumentFolder::Create(const fw::String& name, const fw::String& bytes) const {
  // A new file must pass the full Check; a refused name gives plain kFailed, not a separate
  // result.
  if (DocumentName::Check(name) != DocumentName::Problem::kNone) return Saved::kFailed;
  const fw::OutsideFolder folder(path_);
  if (!folder.IsOpen()) return Saved::kFailed;
  return CreateNew(folder, name, bytes);
}

bool DocumentFolder::Erase(const fw::String& name) const {
  // Only CheckExisting here, so a file whose name Check would refuse can still be erased; Remove
  // runs only for a regular file.
  if (DocumentName::CheckExisting(name) != DocumentName::Problem::kNone) return false;
  const fw::OutsideFolder folder(path_);
  return folder.IsRegularFile(name) && folder.Remove(name);
}

std::optional<fw::String> DocumentFolder::Read(const fw::String& name, size_t maxBytes) const {
  return ReadExplained(name, maxBytes).data;
}

fw::String DocumentFolder::SizeText(size_t bytes) {
  constexpr size_t kMB = 1024 * 1024;
  // Example: 33554432 (kMaxReadBytes) gives "32 MB", 65536 gives "64 KB", and 1536, a multiple of
  // neither, gives "1536 bytes"; 0 gives "0 bytes".
  if (bytes >= kMB && bytes % kMB == 0) return std::to_string(bytes / kMB) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

DocumentFolder::ReadResult DocumentFolder::ReadExplained(const fw::String& name, size_t maxBytes) const {
  using Problem = fw::OutsideFileReader::Problem;
  const auto failed = [](fw::String reason) { return ReadResult{std::nullopt, std::move(reason)}; };
  // The name is checked before the folder is opened, with the same reason the reader's
  // kInvalidName gets.
  if (DocumentName::CheckExisting(name) != DocumentName::Problem::kNone) {
    return failed("its name is not valid");
  }
  fw::OutsideFileReader::Result read = fw::OutsideFileReader::ReadIn(fw::OutsideFolder(path_), name, maxBytes);
  switch (read.problem) {
    case Problem::kNone:
      return ReadResult{std::move(read.text), ""};
    case Problem::kMissing:
      return failed("it is gone");
    case Problem::kLink:
      return failed("it is a symbolic link");
    case Problem::kFolder:
    case Problem::kNotRegular:
      return failed("it is not a regular file");
    case Problem::kTooLarge:
      return failed("it is larger than " + SizeText(maxBytes));
    case Problem::kInvalidName:
      return failed("its name is not valid");
    // These two keep the reader's own reason text.
    case Problem::kOtherOwner:
    case Problem::kOpenToOthers:  // only for a read that trusts the owner alone: not asked here
      return failed(read.reason);
    case Problem::kSystem:
      break;
  }
  // kSystem, and any problem not listed above, give the system's text for read.error.
  return failed(std::strerror(read.error));
}

}  // namespace pd
