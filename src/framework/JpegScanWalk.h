// The segments of a JPEG file walked the way the JPEG decoder reads them, without decoding
// anything: how many scans the decoder would decode and whether the file ends where it should.
// A JPEG of many scans costs a whole-picture pass per scan, and one cut short decodes to a
// picture grey where its data is missing; both are refused before the decoder sees them. The
// kind of frame and the amount of scan data tell how much a declared size can cost.
#pragma once

#include <cstddef>
#include <string_view>

namespace fw {

class JpegScanWalk {
 public:
  enum class End {
    Complete,      // the end-of-image marker was reached
    TooManyScans,  // more scans than the limit came before the end
    CutShort,      // the bytes end before the end-of-image marker
    Broken,        // no start-of-image, or a marker or segment length the decoder refuses
  };
  struct Result {
    End end = End::Broken;
    int scans = 0;      // start-of-scan segments met (one past the limit at most)
    size_t length = 0;  // bytes walked: up to and with the end-of-image marker when Complete
    // The marker of the first frame header (0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...;
    // never 0xC4, 0xC8 or 0xCC, which are no frames); 0 when none was met.
    unsigned frame = 0;
    // Bytes of entropy-coded data walked over in the scans: from the end of each scan's header to
    // the marker that ends its data. A stuffed 0xFF 0x00 counts one byte; restart markers and
    // fill bytes count none.
    size_t scanData = 0;
  };

  // Walks `bytes` as a JPEG file. Between segments the decoder skips any byte that is not
  // 0xFF, any run of 0xFF fill bytes and any 0xFF 0x00 pair, so one stray byte never hides
  // the segments after it; a scan's entropy-coded data is skipped the same way (0xFF 0x00 is
  // a stuffed data byte, a restart marker lies inside it), up to the next marker.
  static Result Walk(std::string_view bytes, int scanLimit);
};

}  // namespace fw
