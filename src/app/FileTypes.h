// The program's three file types, registered once at start-up before the application
// object exists and kept until exit. Other code names a type by its Name ("pref").
#pragma once

#include <memory>

#include "framework/FileType.h"

namespace pd {

class FileTypes {
 public:
  // Builds and registers the three types (again, harmlessly, when called twice).
  static void Init();

  static std::shared_ptr<const fw::FileType> pText();          // "text": registered only
  static std::shared_ptr<const fw::FileType> pTextRichtext();  // "text/richtext": registered only
  static std::shared_ptr<const fw::FileType> pPref();          // "pref": the camera settings file
};

}  // namespace pd
