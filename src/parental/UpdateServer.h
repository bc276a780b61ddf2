// Where the version check asks for the newest version: the product's version file on the
// update host. The host is the only setting here; a build for a real update service
// replaces it (README.md, "Update server").
#pragma once

#include "framework/Types.h"

namespace pd {

struct UpdateServer {
  static const fw::String kHost;  // "updates.pippadoon.invalid": a name that never resolves
  static const fw::String kPath;  // "/downloads/pippadoon/pippadoon.plist"
  // "http://" + kHost + kPath.
  static fw::String VersionFileURL();
};

}  // namespace pd
