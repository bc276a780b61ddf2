// What the bytes of a picture file allow before anything is decoded. Decoding costs time and
// memory, on a worker or on the desk's thread, so a file that declares a huge picture or repeats
// its scans is refused from its header and segments alone, and so is a JPEG cut short, which
// would decode to a picture grey where its data is missing.
#pragma once

#include <QSize>
#include <string_view>

class QImageReader;

namespace fw {

class PictureCheck {
 public:
  enum class Verdict {
    Decode,             // the reader may decode the picture
    NotARasterPicture,  // not BMP, GIF, JPEG, PNG or PBM/PGM/PPM, or no readable header
    TooManyPixels,      // declares no size or more pixels than the read allows (Judge)
    TooManyScans,       // a JPEG of more than PictureFile::kMaxJpegScans scans
    Incomplete,         // a JPEG that ends before its end-of-image marker, or that the decoder refuses
    TooLittleData,      // a JPEG over FolderItem::kMaxPicturePixels with too little scan data for its size
  };

  // `reader` reads `bytes` (a buffer over them) and has read nothing yet; it is left ready
  // to decode them. Read whole (`shown` not valid), a picture may declare up to
  // FolderItem::kMaxPicturePixels pixels. Read to show stretched to `shown` (the size shown,
  // after the orientation tag), a JPEG at least twice that size is decoded reduced by the
  // largest of 1/2, 1/4 or 1/8 that still covers it (Reduction; the reader's scaled size is set
  // here), and a baseline JPEG may then declare up to FolderItem::kMaxPicturePixelsToShow pixels
  // when the reduced picture has at most kMaxPicturePixels, if its scans hold at least a bit of
  // data for every 8 x 8 pixels: every block of a baseline scan costs at least two bits, so a
  // real photo always has that much. A file that only declares a camera's size has a few hundred
  // bytes; decoding it would cost the decoder's pass over the whole declared picture for nothing.
  // A progressive JPEG keeps the whole picture's coefficients while it decodes, whatever the
  // reduction, so over kMaxPicturePixels it is refused as before.
  static Verdict Judge(QImageReader& reader, std::string_view bytes, QSize shown = QSize());

  // True when `reader`, which reads the start of a file at least and has read nothing yet, finds
  // a raster picture's header that declares more than FolderItem::kMaxPicturePixels pixels: Judge
  // refuses that picture read whole, whatever follows the header. Nothing is decoded.
  static bool DeclaresMoreThanReadTakes(QImageReader& reader);

  // The largest reduction (8, 4 or 2; 1 for none) that the JPEG decoder can make while it
  // decodes and that still leaves at least `shown` pixels of a picture stored at `size`.
  static int Reduction(QSize size, QSize shown);
};

}  // namespace fw
