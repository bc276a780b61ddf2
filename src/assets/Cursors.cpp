#include "assets/Cursors.h"

#include <string>

#include "assets/AssetCatalogue.h"
#include "framework/Application.h"
#include "platform/pictures/ResourceFork.h"

namespace pd {

namespace {

// Cursors come from the running application's resources: without an application object
// or without resources there is nothing to fetch from.
fw::MouseCursorPtr FetchCursor(CursorKey key) {
  const CursorEntry& entry = AssetCatalogue::Cursor(key);
  if (fw::Application::Instance() == nullptr) {
    throw fw::NilObjectException("no application object to fetch the cursor " + std::string(entry.name));
  }
  pf::ResourceForkPtr fork = pf::ResourceFork::Installed();
  if (!fork) throw fw::NilObjectException("no resource fork to fetch the cursor " + std::string(entry.name));
  return fork->getCursor(entry.id);
}

}  // namespace

#define PD_CURSOR(id, name, hotX, hotY)  \
  fw::MouseCursorPtr name() {            \
    return FetchCursor(CursorKey::name); \
  }
#include "assets/CursorTable.inc"
#undef PD_CURSOR

}  // namespace pd
