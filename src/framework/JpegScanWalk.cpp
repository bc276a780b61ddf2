#include "framework/JpegScanWalk.h"

namespace fw {
namespace {

// Markers followed by a two-byte length that counts itself and the segment's data: the frame
// headers (0xC0 to 0xCF but for 0xC8, which no decoder reads), the tables, the start of a scan,
// the restart interval, the number of lines, the application segments and the comment.
bool HasLength(unsigned marker) {
  return (marker >= 0xC0 && marker <= 0xCF && marker != 0xC8) || (marker >= 0xDA && marker <= 0xDD) ||
         (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// Segments the decoder steps over whatever their length says: with a length below 2 it has
// read the two length bytes and goes on from there.
bool SkippedWhole(unsigned marker) {
  return (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE || marker == 0xDC;
}

// The frame headers: 0xC0 to 0xCF but for the Huffman tables (0xC4), the reserved 0xC8 and the
// arithmetic-coding conditions (0xCC).
bool IsFrame(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

JpegScanWalk::Result JpegScanWalk::Walk(std::string_view bytes, int scanLimit) {
  const auto at = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const size_t n = bytes.size();
  Result r;
  if (n < 2 || at(0) != 0xFF || at(1) != 0xD8) return r;  // Broken: the decoder wants these two first
  size_t i = 2;
  bool inScan = false;  // after a scan's header, up to the marker that ends its data
  for (;;) {
    // The next marker: skip anything but 0xFF, then the 0xFF fill bytes; a 0x00 after them
    // makes a stuffed data byte, not a marker, and the search goes on.
    const size_t from = i;
    while (i < n && at(i) != 0xFF) ++i;
    if (inScan) r.scanData += i - from;
    while (i < n && at(i) == 0xFF) ++i;
    if (i >= n) break;
    const unsigned marker = at(i++);
    if (marker == 0x00) {
      if (inScan) ++r.scanData;
      continue;
    }
    // A restart marker lies inside a scan's data; any other marker ends it.
    if (marker < 0xD0 || marker > 0xD7) inScan = false;
    if (marker == 0xD9) {
      r.end = End::Complete;
      r.length = i;
      return r;
    }
    if (!HasLength(marker)) {
      // A restart marker or the temporary marker (0x01): the decoder steps over these two bytes.
      // A second start-of-image, the reserved markers (0x02 to 0xBF, 0xC8, 0xF0 to 0xFD) and the
      // hierarchical ones stop it for good, wherever they lie.
      if (marker == 0xD8 || (marker >= 0x02 && marker <= 0xBF) || marker == 0xC8 || marker == 0xDE ||
          marker == 0xDF || (marker >= 0xF0 && marker <= 0xFD)) {
        r.length = i;
        return r;  // Broken
      }
      continue;
    }
    if (n - i < 2) break;
    const size_t length = (size_t{at(i)} << 8) | at(i + 1);
    if (length < 2) {
      if (!SkippedWhole(marker)) {
        r.length = i;
        return r;  // Broken: the decoder gives up on a table or header this short
      }
      i += 2;
      continue;
    }
    if (n - i < length) break;
    i += length;
    if (IsFrame(marker) && r.frame == 0) r.frame = marker;
    if (marker == 0xDA) inScan = true;
    if (marker == 0xDA && ++r.scans > scanLimit) {
      r.end = End::TooManyScans;
      r.length = i;
      return r;
    }
  }
  r.end = End::CutShort;
  r.length = n;
  return r;
}

}  // namespace fw
