// The program's resource store: pictures and cursors drawn from SVG files in the art folder
// and rendered on first request at the size the catalogue gives.
//
//   <art folder>/<id>-<name>.svg           a picture
//   <art folder>/cursors/<id>-<name>.svg   a cursor (its transparent parts are clear)
//
// A picture comes without a mask: transparent parts of its drawing show white (the colour a
// new picture starts with), and any transparency it has on screen comes from its mask
// partner. A file that is missing or is not valid SVG answers nil. A picture's file is read
// on request, its pixels are drawn the first time something needs them.
#pragma once

#include <string>
#include <vector>

#include "platform/pictures/ResourceFork.h"

namespace pf {

// One resource the store can render: its id, its name (the file is "<id>-<name>.svg"), the
// size to render it at and, for a cursor, its hot spot.
struct ArtEntry {
  int id = 0;
  std::string name;
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
};

class ArtResourceFork : public ResourceFork {
 public:
  ArtResourceFork(std::string artFolder, std::vector<ArtEntry> pictures, std::vector<ArtEntry> cursors);

  fw::PicturePtr GetPicture(int id) override;
  fw::MouseCursorPtr getCursor(int id) override;

  const std::string& ArtFolder() const { return folder_; }
  // The files a picture and a cursor are drawn from ("" for an id the store does not know).
  std::string PicturePath(int id) const;
  std::string CursorPath(int id) const;

  // Where the art lies: an installed program keeps it next to its executable, in
  // <exe dir>/../share/pippadoon/art, else <exe dir>/art or <exe dir>/../art; a program run
  // from its build tree falls back to `builtInFolder` (the source tree's art folder).
  static std::string LocateArtFolder(const std::string& builtInFolder);

 private:
  const ArtEntry* Find(const std::vector<ArtEntry>& entries, int id) const;

  std::string folder_;
  std::vector<ArtEntry> pictures_;
  std::vector<ArtEntry> cursors_;
};

}  // namespace pf
