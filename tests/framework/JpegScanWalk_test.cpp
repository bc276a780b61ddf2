// The walk over a JPEG's segments: scans counted and the end found as the decoder finds them,
// whatever lies between the segments and inside the scans' data.
#include "framework/JpegScanWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using End = fw::JpegScanWalk::End;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// A segment with a length: marker, two length bytes, `payload`.
std::string Seg(int marker, const std::string& payload) {
  const size_t length = payload.size() + 2;
  return B({0xFF, marker, int(length >> 8), int(length & 0xFF)}) + payload;
}

const std::string kSoi = B({0xFF, 0xD8});
const std::string kEoi = B({0xFF, 0xD9});
const std::string kApp0 = Seg(0xE0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));
const std::string kTables = Seg(0xDB, std::string(65, '\x01')) + Seg(0xC2, std::string(15, '\x02'));
// A scan header and a little entropy-coded data with a stuffed 0xFF and a restart marker.
const std::string kScan = Seg(0xDA, std::string(10, '\x03')) + B({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56});

std::string Scans(int count) {
  std::string s;
  for (int k = 0; k < count; ++k) s += kScan;
  return s;
}

TEST(JpegScanWalk, FindsTheScansAndTheEndAsTheDecoderDoes) {
  const std::string head = kSoi + kApp0 + kTables;
  struct Case {
    const char* name;
    std::string bytes;
    End end;
    int scans;
  };
  const Case cases[] = {
      {"start and end only", kSoi + kEoi, End::Complete, 0},
      {"three scans", head + Scans(3) + kEoi, End::Complete, 3},
      {"a stray 0x00 after the first segment", kSoi + kApp0 + B({0x00}) + kTables + Scans(3) + kEoi,
       End::Complete, 3},
      {"stray text between every segment",
       kSoi + "junk" + kApp0 + "x" + kTables + "y" + kScan + "z" + kScan + "!!" + kEoi, End::Complete, 2},
      {"0xFF fill bytes before the markers",
       kSoi + B({0xFF, 0xFF}) + kApp0 + B({0xFF}) + kTables + B({0xFF, 0xFF}) + kScan +
           B({0xFF, 0xFF, 0xFF}) + kEoi,
       End::Complete, 1},
      {"fill bytes ending in 0x00 between segments",
       kSoi + kApp0 + B({0xFF, 0xFF, 0xFF, 0x00}) + kTables + Scans(2) + kEoi, End::Complete, 2},
      {"stray bytes then fill bytes", kSoi + kApp0 + B({0x00, 0x7F, 0xFF, 0xFF}) + kTables + Scans(2) + kEoi,
       End::Complete, 2},
      {"stuffed bytes and fill bytes in the scan data",
       head + Seg(0xDA, "s") + B({0xFF, 0xFF, 0x00, 0x01, 0xFF, 0x00, 0xFF, 0xFF, 0xD0}) + kScan + kEoi,
       End::Complete, 2},
      {"restart markers and the temporary marker between segments",
       head + B({0xFF, 0xD0, 0xFF, 0xD7, 0xFF, 0x01}) + kScan + kEoi, End::Complete, 1},
      {"a start of scan inside another scan's data", head + Seg(0xDA, "s") + B({0x11}) + kScan + kEoi,
       End::Complete, 2},
      {"an end-of-image pair inside a comment", head + Seg(0xFE, B({0xFF, 0xD9})) + kScan + kEoi,
       End::Complete, 1},
      {"a scan header inside an application segment", head + Seg(0xE1, Seg(0xDA, "xx")) + kScan + kEoi,
       End::Complete, 1},
      {"a comment of length 0 is two bytes", head + B({0xFF, 0xFE, 0x00, 0x00}) + Scans(2) + kEoi,
       End::Complete, 2},
      {"an application segment of length 1", head + B({0xFF, 0xE5, 0x00, 0x01}) + Scans(2) + kEoi,
       End::Complete, 2},
      {"the number-of-lines segment", head + kScan + Seg(0xDC, B({0x00, 0x30})) + kEoi, End::Complete, 1},
      // Its two bytes are a count of lines, stepped over unread: here they read like an end marker.
      {"a number-of-lines segment between scans", head + kScan + Seg(0xDC, B({0xFF, 0xD9})) + Scans(2) + kEoi,
       End::Complete, 3},
      {"scans up to the limit", head + Scans(5) + kEoi, End::Complete, 5},
      {"one scan past the limit", head + Scans(6) + kEoi, End::TooManyScans, 6},
      {"far past the limit after a stray byte", kSoi + kApp0 + B({0x00}) + kTables + Scans(50) + kEoi,
       End::TooManyScans, 6},
      {"cut inside a scan's data", (head + Scans(2)).substr(0, (head + Scans(2)).size() - 3), End::CutShort,
       2},
      {"cut after the last scan, no end marker", head + Scans(2), End::CutShort, 2},
      {"cut inside a segment's length", head + B({0xFF, 0xDB, 0x00}), End::CutShort, 0},
      {"cut after a marker", head + B({0xFF, 0xC4}), End::CutShort, 0},
      {"cut in fill bytes", head + kScan + B({0xFF, 0xFF}), End::CutShort, 1},
      {"a segment longer than the file", head + B({0xFF, 0xE1, 0x7F, 0xFF}) + kScan + kEoi, End::CutShort, 0},
      {"a table of length 0", head + B({0xFF, 0xDB, 0x00, 0x00}) + kScan + kEoi, End::Broken, 0},
      {"a scan header of length 1", head + B({0xFF, 0xDA, 0x00, 0x01}) + kScan + kEoi, End::Broken, 0},
      {"a second start of image", head + kScan + kSoi + kScan + kEoi, End::Broken, 1},
      {"a reserved marker", head + B({0xFF, 0xF3}) + kScan + kEoi, End::Broken, 0},
      {"the first reserved marker after the temporary one", head + B({0xFF, 0x02}) + kScan + kEoi,
       End::Broken, 0},
      {"the last reserved marker before the frame headers, between scans",
       head + kScan + B({0xFF, 0xBF}) + kScan + kEoi, End::Broken, 1},
      {"no start of image", kApp0 + kTables + kScan + kEoi, End::Broken, 0},
      {"a stray byte before the start of image", B({0x00}) + kSoi + kScan + kEoi, End::Broken, 0},
      {"empty", "", End::Broken, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fw::JpegScanWalk::Result r = fw::JpegScanWalk::Walk(c.bytes, 5);
    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(r.scans, c.scans);
  }
}

// The walk stops at the end-of-image marker: whatever follows it (another picture, padding)
// is not read, and its length says where the picture ends.
TEST(JpegScanWalk, EndsAtTheFirstEndOfImage) {
  const std::string picture = kSoi + kApp0 + kTables + Scans(2) + kEoi;
  for (const std::string& after :
       {std::string(), std::string(100, '\0'), Scans(40), kSoi + Scans(9) + kEoi}) {
    const fw::JpegScanWalk::Result r = fw::JpegScanWalk::Walk(picture + after, 5);
    EXPECT_EQ(r.end, End::Complete);
    EXPECT_EQ(r.scans, 2);
    EXPECT_EQ(r.length, picture.size());
  }
}

// The frame header met first and the bytes of the scans' entropy-coded data, as the decoder
// takes them: a stuffed 0xFF 0x00 is one byte of data, a restart marker or fill bytes none, and
// a scan's data ends at any other marker; what lies between segments is no scan data.
TEST(JpegScanWalk, FindsTheFrameAndCountsTheScanData) {
  const std::string tables = Seg(0xDB, std::string(65, '\x01')) + Seg(0xC4, std::string(20, '\x05'));
  const std::string baseline = Seg(0xC0, std::string(15, '\x02'));
  const std::string scanHeader = Seg(0xDA, std::string(10, '\x03'));
  struct Case {
    const char* name;
    std::string bytes;
    unsigned frame;
    size_t scanData;
  };
  const Case cases[] = {
      {"no frame, no scan", kSoi + kApp0 + kEoi, 0, 0},
      {"Huffman tables are no frame", kSoi + tables + kEoi, 0, 0},
      {"a baseline frame and plain data", kSoi + tables + baseline + scanHeader + "12345" + kEoi, 0xC0, 5},
      {"the first frame is the one", kSoi + baseline + Seg(0xC2, "x") + kEoi, 0xC0, 0},
      {"stuffed bytes, a restart marker and fill bytes",
       kSoi + baseline + scanHeader + B({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xFF, 0x00, 0x78}) +
           kEoi,
       0xC0, 6},
      {"bytes after a table between scans are not data",
       kSoi + baseline + scanHeader + "ab" + Seg(0xC4, "tables") + "junk" + scanHeader + "cde" + kEoi, 0xC0,
       5},
      {"the temporary marker ends the data",
       kSoi + baseline + scanHeader + "ab" + B({0xFF, 0x01}) + "junk" + kEoi, 0xC0, 2},
      {"progressive scans with restart markers", kSoi + kApp0 + kTables + Scans(3) + kEoi, 0xC2, 12},
      // A camera writes them in turn, RST0 to RST7 and round again, all through a scan.
      {"every restart marker, the last one too",
       kSoi + baseline + scanHeader +
           B({'a', 0xFF, 0xD0, 'b', 0xFF, 0xD1, 'c', 0xFF, 0xD2, 'd', 0xFF, 0xD3, 'e', 0xFF, 0xD4, 'f', 0xFF, 0xD5,
              'g', 0xFF, 0xD6, 'h', 0xFF, 0xD7, 'i', 0xFF, 0xD0, 'j'}) +
           kEoi,
       0xC0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fw::JpegScanWalk::Result r = fw::JpegScanWalk::Walk(c.bytes, 5);
    EXPECT_EQ(r.end, End::Complete);
    EXPECT_EQ(r.frame, c.frame);
    EXPECT_EQ(r.scanData, c.scanData);
  }
}

}  // namespace
