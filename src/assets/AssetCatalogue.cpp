/*
 * Expands the rows of the two table files into static arrays built on first use, and looks entries
 * up by name. PictureKey and CursorKey are generated from the same rows in the same order, so an
 * enumerator's value is its entry's index: the first picture row gets key 0, right after kNoMask
 * at -1.
 */
#include "assets/AssetCatalogue.h"

namespace pd {

const std::array<PictureEntry, AssetCatalogue::kPictureCount>& AssetCatalogue::Pictures() {
  static const std::array<PictureEntry, kPictureCount> entries{{
#define PD_PICTURE(id, name, width, height, partner, family) \
  {id, #name, width, height, PictureKey::name, PictureKey::partner, PictureFamily::family},
#include "assets/PictureTable.inc"
#undef PD_PICTURE
  }};
  return entries;
}

const std::array<CursorEntry, AssetCatalogue::kCursorCount>& AssetCatalogue::Cursors() {
  static const std::array<CursorEntry, kCursorCount> entries{{
#define PD_CURSOR(id, name, hotX, hotY) {id, #name, hotX, hotY},
#include "assets/CursorTable.inc"
#undef PD_CURSOR
  }};
  return entries;
}

const PictureEntry* AssetCatalogue::FindPicture(std::string_view name) {
  for (const PictureEntry& e : Pictures()) {
    // A linear scan comparing exact text that returns the first match, so with duplicate names the
    // earlier row wins.
    if (e.name == name) return &e;
  }
  return nullptr;
}

const CursorEntry* AssetCatalogue::FindCursor(std::string_view name) {
  for (const CursorEntry& e : Cursors()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::string_view AssetCatalogue::FamilyName(PictureFamily family) {
  switch (family) {
    case PictureFamily::LauncherFrame:
      return "LauncherFrame";
    case PictureFamily::PuzzleTile:
      return "PuzzleTile";
    case PictureFamily::ToolPalette:
      return "ToolPalette";
    case PictureFamily::Spectrum:
      return "Spectrum";
    case PictureFamily::Drawer:
      return "Drawer";
    case PictureFamily::Library:
      return "Library";
    case PictureFamily::Backdrop:
      return "Backdrop";
    case PictureFamily::Frame:
      return "Frame";
    case PictureFamily::Button:
      return "Button";
    case PictureFamily::Icon:
      return "Icon";
    case PictureFamily::Mask:
      return "Mask";
  }
  // Reached only by a value outside the named families, such as a cast integer; it gives an empty
  // view.
  return "";
}

}  // namespace pd
