// One kind's folder of documents (its folder in the documents folder, DocumentKinds) and the
// only way the program touches the files in it. Every call works on the folder opened without
// following a symbolic link and names files relative to it, so nothing reaches outside it:
//   - List shows regular files only (no folders, links, devices or hidden files), in the
//     order a person expects (DocumentOrder: "apple" before "Zoo", "note 2" before "note 10");
//   - Create makes a new file, never through a link and never over an existing document (also
//     not over one whose name differs only in letter case): the bytes go to a hidden temporary
//     file that gets the name only once it is complete on the disk (fw::OutsideFileWriter), so
//     a crash never leaves a short document under the name, and a failed write leaves nothing;
//   - Erase removes one listed file itself, never a folder, never recursively;
//   - Read reads a regular file whole, without following a link or blocking, up to a limit.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/DocumentKind.h"
#include "framework/Types.h"

namespace pd {

class DocumentFolder {
 public:
  enum class Saved {
    kWritten,   // the document is on the disk, complete
    kNameUsed,  // a document of that name (ignoring letter case) exists, also one that came
                // while this one was written; nothing changed
    kFailed,    // the folder or the write failed (gone, full, read-only); nothing is left
  };

  // Writings are read up to this size; a larger file is not a writing of this program.
  static constexpr size_t kMaxReadBytes = 32u * 1024 * 1024;
  // More entries than this in one folder are not listed (a folder a child fills stays far below).
  static constexpr size_t kMaxListed = 100000;

  explicit DocumentFolder(fw::String path) : path_(std::move(path)) {}

  // The folder of a document kind in the application's documents folder; nothing when there
  // is no application or no documents folder.
  static std::optional<DocumentFolder> OfKind(DocumentKind kind);

  const fw::String& Path() const { return path_; }
  // The path of the document `name` in this folder (for messages and the picture writer).
  fw::String PathOf(const fw::String& name) const { return path_ + "/" + name; }

  // True when the folder is there and can be opened as a folder (not through a link).
  bool Exists() const;
  std::vector<fw::String> List() const;
  // True when any entry of the folder has this name, ignoring letter case.
  bool NameUsed(const fw::String& name) const;
  Saved Create(const fw::String& name, const fw::String& bytes) const;
  // True when the regular file `name` was removed. Refused for folders, links and anything else.
  bool Erase(const fw::String& name) const;
  // The whole content of the regular file `name`; nothing when it is missing, not a regular
  // file, unreadable or larger than `maxBytes`.
  std::optional<fw::String> Read(const fw::String& name, size_t maxBytes = kMaxReadBytes) const;
  struct ReadResult {
    std::optional<fw::String> data;
    // Why there is no data, in words for the user: "it is larger than 4 MB", "it is not a
    // regular file", "it is gone", or the system's error text.
    fw::String reason;
  };
  // Read, saying why when there is nothing.
  ReadResult ReadExplained(const fw::String& name, size_t maxBytes = kMaxReadBytes) const;
  // "4 MB", "64 KB", "100 bytes": a byte limit as the reasons above give it.
  static fw::String SizeText(size_t bytes);

 private:
  fw::String path_;
};

}  // namespace pd
