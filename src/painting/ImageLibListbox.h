// A list whose rows are picture thumbnails: each added picture is kept whole together with a
// 128 x 128 thumbnail, and gets one row with empty text whose cell tag (column 0) is its row
// number. A picture added from a source is fetched, and a thumbnail made, the first time its
// row is drawn (or the picture asked for), once: a desk whose library is never opened reads
// none of the pictures and makes no thumbnail. Rows are drawn on dark grey with the thumbnail at (26, 13); the selected row has no
// grey, so it stands out. The empty area below the last row is left to the list. Rows are 154
// pixels high from the list's Open on.
#pragma once

#include <functional>
#include <vector>

#include "framework/Listbox.h"
#include "framework/Picture.h"

namespace pd {

class ImageLibListbox : public fw::Listbox {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  static constexpr int kThumbnailSize = 128;
  static constexpr int kRowHeight = 154;

  // One row per picture: the whole picture (nil until first fetched from its source) and its
  // thumbnail (nil until first made).
  struct Entry {
    fw::PicturePtr picture;
    fw::PicturePtr thumbnail;
    std::function<fw::PicturePtr()> source;  // emptied once the picture is fetched
  };
  const std::vector<Entry>& ImageArray() const { return imageArray_; }
  // The whole picture of row `row`, fetched from its source on the first call; nil for a row
  // out of range or a source that gives none.
  fw::PicturePtr Picture(int row);
  // The thumbnail of row `row` (the picture drawn scaled to 128 x 128, width and height apart),
  // made on the first call and the same picture afterwards (white for a missing picture); nil
  // for a row out of range.
  fw::PicturePtr Thumbnail(int row);
  // The index of the last picture (the number of pictures less one); 0 while there is none.
  int totalPics = 0;

  // Keeps `picture` (its thumbnail is made when first needed), then adds its row.
  void AddImage(const fw::PicturePtr& picture);
  // Adds the row of the picture `source` gives, asked for when the picture is first needed.
  void AddImageFrom(std::function<fw::PicturePtr()> source);
  // Adds the row of the last picture.
  void UpdateView();

  // Sets the row height, then raises Open to the owner.
  void Event_Open() override;
  bool Event_CellBackgroundPaint(fw::Graphics& g, int row, int column) override;

 private:
  std::vector<Entry> imageArray_;
};

}  // namespace pd
