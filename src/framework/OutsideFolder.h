// A folder in the user's folders, opened once without following a symbolic link at its own
// name, with every file named relative to it: a name with "/" or ".." aside, nothing done
// through this object reaches outside the folder, even when the path to it changes meanwhile.
// The outside reader and writer take it to work on one file of the folder.
#pragma once

#include <functional>
#include <vector>

#include "framework/Types.h"

namespace fw {

class OutsideFolder {
 public:
  // The folder at `path`; not open (see Error) when it is missing, a link or no folder.
  explicit OutsideFolder(const String& path);
  ~OutsideFolder();
  OutsideFolder(const OutsideFolder&) = delete;
  OutsideFolder& operator=(const OutsideFolder&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why it did not open (errno), 0 when it did.
  int Error() const { return error_; }
  // The open folder's descriptor, for the reader and the writer.
  int Fd() const { return fd_; }

  // The names of the folder's entries except "." and "..", in the folder's own order, that
  // `keep` accepts; at most `maxNames` of them.
  std::vector<String> Names(const std::function<bool(const String&)>& keep, size_t maxNames) const;
  // True when `name` is a regular file itself (a link to one is not).
  bool IsRegularFile(const String& name) const;
  // Removes the entry `name` itself (a link, never its target); never a folder.
  bool Remove(const String& name) const;

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace fw
