// Fixed facts about the program: its name, version and the names of its files.
#pragma once

#include "framework/Types.h"

namespace pd {

struct ProgramInfo {
  static const fw::String kProductName;  // "Pippadoon": the documents folder and window title
  static const fw::String kVersion;      // "2.1"
  // The version numbers shown on the parents' About page.
  static constexpr int kMajorVersion = 2;
  static constexpr int kMinorVersion = 1;
  static constexpr int kBugVersion = 0;
};

}  // namespace pd
