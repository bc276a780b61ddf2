// What the bytes of a picture file allow before anything is decoded. Decoding runs on the
// desk's thread, so a file that declares a huge picture or repeats its scans is refused from
// its header and segments alone, and so is a JPEG cut short, which would decode to a picture
// grey where its data is missing.
#pragma once

#include <string_view>

class QImageReader;

namespace fw {

class PictureCheck {
 public:
  enum class Verdict {
    Decode,             // the reader may decode the picture
    NotARasterPicture,  // not BMP, GIF, JPEG, PNG or PBM/PGM/PPM, or no readable header
    TooManyPixels,      // declares no size or more than FolderItem::kMaxPicturePixels pixels
    TooManyScans,       // a JPEG of more than PictureFile::kMaxJpegScans scans
    Incomplete,         // a JPEG that ends before its end-of-image marker, or that the decoder refuses
  };

  // `reader` reads `bytes` (a buffer over them) and has read nothing yet; it is left ready
  // to decode them.
  static Verdict Judge(QImageReader& reader, std::string_view bytes);
};

}  // namespace fw
