// The catalogue of the program's built-in pictures and cursors: name, resource id, size, the
// mask partner of a button picture, and the family a picture belongs to. The rows live in
// PictureTable.inc and CursorTable.inc; everything here is generated from them.
#pragma once

#include <array>
#include <string_view>

namespace pd {

// One key per picture, in catalogue (ascending id) order; kNoMask marks "no mask partner".
enum class PictureKey : int {
  kNoMask = -1,
#define PD_PICTURE(id, name, width, height, partner, family) name,
#include "assets/PictureTable.inc"
#undef PD_PICTURE
};

enum class CursorKey : int {
#define PD_CURSOR(id, name, hotX, hotY) name,
#include "assets/CursorTable.inc"
#undef PD_CURSOR
};

// What a picture is for; the placeholder art gives each family its own colour.
enum class PictureFamily {
  LauncherFrame,  // animation frames of the six launcher buttons
  PuzzleTile,
  ToolPalette,  // drawing tool bar, painting tools, eraser
  Spectrum,     // the colour picker's palette
  Drawer,       // the home drawer states
  Library,      // background pictures for a new painting
  Backdrop,     // window and panel backdrops
  Frame,        // frames around previews, the note paper, the save and print pad
  Button,
  Icon,
  Mask,  // black opaque, white clear, grey partial
};

struct PictureEntry {
  int id;
  std::string_view name;
  int width;
  int height;
  PictureKey key;
  PictureKey maskPartner;
  PictureFamily family;

  bool HasMaskPartner() const { return maskPartner != PictureKey::kNoMask; }
};

struct CursorEntry {
  int id;
  std::string_view name;
  int hotX;
  int hotY;
};

class AssetCatalogue {
 public:
  static constexpr int kPictureCount = 0
#define PD_PICTURE(id, name, width, height, partner, family) +1
#include "assets/PictureTable.inc"
#undef PD_PICTURE
      ;
  static constexpr int kCursorCount = 0
#define PD_CURSOR(id, name, hotX, hotY) +1
#include "assets/CursorTable.inc"
#undef PD_CURSOR
      ;
  // Every cursor image is square, this many pixels a side.
  static constexpr int kCursorSize = 32;

  // All pictures in ascending id order; Pictures()[int(key)] is the entry of `key`.
  static const std::array<PictureEntry, kPictureCount>& Pictures();
  static const std::array<CursorEntry, kCursorCount>& Cursors();

  static const PictureEntry& Picture(PictureKey key) {
    return Pictures()[static_cast<int>(key)];
  }
  static const CursorEntry& Cursor(CursorKey key) {
    return Cursors()[static_cast<int>(key)];
  }

  // nullptr when no entry has that name (names are case-sensitive).
  static const PictureEntry* FindPicture(std::string_view name);
  static const CursorEntry* FindCursor(std::string_view name);

  static std::string_view FamilyName(PictureFamily family);
};

}  // namespace pd
