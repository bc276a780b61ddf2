// The folder chooser: asks the user for a folder. Tests answer it through the seam.
#pragma once

#include "framework/FolderItem.h"

namespace fw {

// Shows a modal folder chooser with `prompt`; the chosen folder, or nil when cancelled. The
// chooser shows folders only and changes nothing on disk (see FolderChooserDialog).
FolderItemPtr SelectFolder(const String& prompt = "");

class FolderChooserSeam {
 public:
  // Once set, no chooser is shown: each call answers `answer` (nil: cancelled) and counts.
  static void SetAnswerForTest(const FolderItemPtr& answer);
  static int ShownForTest();
  static void ResetForTest();
};

}  // namespace fw
