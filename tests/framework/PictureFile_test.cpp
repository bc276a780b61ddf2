// Picture files: JPEG written and checked by reading its bytes (and by `file` where the
// machine has it), and reading refuses what is not a plain, reasonably sized picture.
#include "framework/PictureFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/JpegScanWalk.h"
#include "framework/PictureCheck.h"
#include "framework/PictureImpl.h"
#include "support/EventLoopWait.h"
#include "support/PhotoFixtures.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;

const fw::Color kRed(255, 0, 0);
const fw::Color kBlue(0, 0, 255);
const fw::Color kGreen(0, 160, 0);

// A fresh folder for one test.
fs::path Folder(const std::string& name) {
  fs::path dir = fs::path(testing_support::TestHome()) / "picture-files" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Red on the left, blue on the right, a green band at the bottom.
fw::PicturePtr TestPicture() {
  fw::PicturePtr pic = fw::Picture::New(64, 48);
  fw::Graphics& g = pic->GetGraphics();
  g.ForeColor = kRed;
  g.FillRect(0, 0, 32, 32);
  g.ForeColor = kBlue;
  g.FillRect(32, 0, 32, 32);
  g.ForeColor = kGreen;
  g.FillRect(0, 32, 64, 16);
  return pic;
}

struct JpegFacts {
  bool startsWithSoi = false;
  bool endsWithEoi = false;
  int width = -1;
  int height = -1;
};

// Walks the JPEG segments up to the frame header, as any JPEG decoder does.
JpegFacts ParseJpeg(const std::string& b) {
  JpegFacts f;
  auto at = [&b](size_t i) { return static_cast<unsigned char>(b[i]); };
  f.startsWithSoi = b.size() > 4 && at(0) == 0xFF && at(1) == 0xD8;
  f.endsWithEoi = b.size() > 4 && at(b.size() - 2) == 0xFF && at(b.size() - 1) == 0xD9;
  size_t i = 2;
  while (f.startsWithSoi && i + 9 < b.size() && at(i) == 0xFF) {
    unsigned marker = at(i + 1);
    size_t length = (at(i + 2) << 8) | at(i + 3);
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      f.height = (at(i + 5) << 8) | at(i + 6);
      f.width = (at(i + 7) << 8) | at(i + 8);
      break;
    }
    i += 2 + length;
  }
  return f;
}

std::string FileToolSays(const fs::path& p) {
  if (!fs::exists("/usr/bin/file")) return "";
  std::string command = "/usr/bin/file -b '" + p.string() + "'";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    ::pclose(pipe);
  }
  return out;
}

bool Near(fw::Color a, fw::Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

TEST(PictureFile, JpegRoundTripIsARealJpegOfTheRightSize) {
  fs::path dir = Folder("roundtrip");
  fs::path path = dir / "painting.jpg";
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(TestPicture(), path.string(), 90));
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"painting.jpg"}) << "no temporary file is left";

  JpegFacts facts = ParseJpeg(Bytes(path));
  EXPECT_TRUE(facts.startsWithSoi);
  EXPECT_TRUE(facts.endsWithEoi);
  EXPECT_EQ(facts.width, 64);
  EXPECT_EQ(facts.height, 48);
  std::string said = FileToolSays(path);
  if (!said.empty()) {
    EXPECT_NE(said.find("JPEG image data"), std::string::npos) << said;
    EXPECT_NE(said.find("64x48"), std::string::npos) << said;
  }

  fw::PicturePtr back = fw::PictureFile::Read(path.string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width(), 64);
  EXPECT_EQ(back->Height(), 48);
  EXPECT_FALSE(back->HasMask());
  fw::Graphics& g = back->GetGraphics();
  EXPECT_TRUE(Near(g.Pixel(12, 12), kRed, 16));
  EXPECT_TRUE(Near(g.Pixel(50, 12), kBlue, 16));
  EXPECT_TRUE(Near(g.Pixel(30, 42), kGreen, 16));
}

// The document folder writes a painting from these bytes: they are the file WriteJPEG makes.
TEST(PictureFile, JpegBytesAreTheFileWriteJpegWrites) {
  fs::path dir = Folder("bytes");
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(TestPicture(), (dir / "painting.jpg").string(), 90));
  const std::optional<std::string> bytes = fw::PictureFile::JpegBytes(TestPicture(), 90);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, Bytes(dir / "painting.jpg"));
  EXPECT_EQ(ParseJpeg(*bytes).width, 64);
  EXPECT_FALSE(fw::PictureFile::JpegBytes(nullptr, 90).has_value());
}

TEST(PictureFile, QualityIsClampedAndChangesTheSize) {
  fs::path dir = Folder("quality");
  fw::PicturePtr pic = TestPicture();
  pic->GetGraphics().ForeColor = fw::Color(255, 255, 0);
  for (int i = 0; i < 64; i += 3) pic->GetGraphics().DrawLine(i, 0, 63 - i, 47);
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(pic, (dir / "low.jpg").string(), -20));
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(pic, (dir / "high.jpg").string(), 500));
  EXPECT_LT(fs::file_size(dir / "low.jpg"), fs::file_size(dir / "high.jpg"));
  EXPECT_EQ(ParseJpeg(Bytes(dir / "low.jpg")).width, 64);
}

TEST(PictureFile, FailedWritesChangeNothing) {
  fs::path dir = Folder("failures");
  fs::create_directory(dir / "a folder");
  WriteBytes(dir / "a folder" / "inside", "kept");
  const struct {
    const char* name;
    fw::PicturePtr pic;
    std::string path;
  } cases[] = {
      {"no picture", nullptr, (dir / "nil.jpg").string()},
      {"missing folder", TestPicture(), (dir / "nowhere" / "x.jpg").string()},
      {"path is a folder", TestPicture(), (dir / "a folder").string()},
      {"path ends in a slash", TestPicture(), (dir / "x.jpg").string() + "/"},
      {"empty path", TestPicture(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(fw::PictureFile::WriteJPEG(c.pic, c.path, 80)) << c.name;
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"a folder"}) << c.name;
  }
  EXPECT_EQ(Bytes(dir / "a folder" / "inside"), "kept");
}

TEST(PictureFile, WritingReplacesAFileWholeAndKeepsItsMode) {
  fs::path dir = Folder("replace");
  fs::path path = dir / "old.jpg";
  WriteBytes(path, "not yet a picture");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(TestPicture(), path.string(), 75));
  EXPECT_TRUE(ParseJpeg(Bytes(path)).endsWithEoi);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"old.jpg"});
}

TEST(PictureFile, WritingOverASymbolicLinkReplacesTheLinkNotItsTarget) {
  fs::path dir = Folder("link-write");
  fs::path elsewhere = Folder("link-write-target") / "precious.txt";
  WriteBytes(elsewhere, "precious");
  fs::create_symlink(elsewhere, dir / "painting.jpg");
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(TestPicture(), (dir / "painting.jpg").string(), 75));
  EXPECT_FALSE(fs::is_symlink(dir / "painting.jpg"));
  EXPECT_TRUE(ParseJpeg(Bytes(dir / "painting.jpg")).startsWithSoi);
  EXPECT_EQ(Bytes(elsewhere), "precious");
}

// CRC-32 as PNG chunks carry it, so a crafted header passes the decoder's checks.
uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string BigEndian(uint32_t v) {
  return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
}

std::string LittleEndian(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
  return s;
}

// colourType 2 is RGB, 0 grey (one byte a pixel once decoded).
std::string PngHeader(uint32_t width, uint32_t height, char colourType = 2) {
  std::string ihdr = "IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08", 1) + colourType +
                     std::string("\x00\x00\x00", 3);
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
}

std::string GifHeader(uint16_t width, uint16_t height) {
  return "GIF89a" + LittleEndian(width, 2) + LittleEndian(height, 2) + std::string("\x00\x00\x00", 3) + ",";
}

std::string BmpHeader(int32_t width, int32_t height) {
  return "BM" + LittleEndian(54, 4) + LittleEndian(0, 4) + LittleEndian(54, 4) + LittleEndian(40, 4) +
         LittleEndian(uint32_t(width), 4) + LittleEndian(uint32_t(height), 4) + LittleEndian(1, 2) +
         LittleEndian(24, 2) + std::string(24, '\0');
}

// A real JPEG of the test picture, baseline or progressive.
std::string Jpeg(bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(fw::PictureImage(*TestPicture())));
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Where the JPEG marker `marker` first stands, or npos.
size_t JpegMarker(const std::string& b, unsigned char marker) {
  for (size_t i = 2; i + 1 < b.size(); ++i) {
    if (static_cast<unsigned char>(b[i]) == 0xFF && static_cast<unsigned char>(b[i + 1]) == marker) return i;
  }
  return std::string::npos;
}

// The progressive JPEG with all its scans repeated `times` times.
std::string JpegWithScansRepeated(const std::string& b, int times) {
  const size_t firstScan = JpegMarker(b, 0xDA);
  const size_t end = b.size() - 2;  // the end-of-image marker
  std::string out = b.substr(0, firstScan);
  for (int k = 0; k < times; ++k) out += b.substr(firstScan, end - firstScan);
  return out + b.substr(end);
}

TEST(PictureFile, DeclaredHugePicturesAreRefusedBeforeDecoding) {
  fs::path dir = Folder("huge");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"png 100000 x 100000", PngHeader(100000, 100000)},
      {"grey png 4097 x 4097, just over the limit but small once decoded", PngHeader(4097, 4097, 0)},
      // A few hundred bytes of JPEG that decode to 8000 x 8000 (the decoder fills what is
      // missing): seconds of decoding on the desk's thread.
      {"jpeg declaring 8000 x 8000", testing_support::JpegDeclaring(Jpeg(false), 8000, 8000)},
      {"progressive jpeg declaring 8000 x 8000", testing_support::JpegDeclaring(Jpeg(true), 8000, 8000)},
      // A camera's size: read to show, it would be decoded reduced, but the decoder would still
      // go over every block of the declared picture to fill it.
      {"jpeg declaring 8160 x 6120", testing_support::JpegDeclaring(Jpeg(false), 8160, 6120)},
      {"progressive jpeg declaring 6000 x 4000", testing_support::JpegDeclaring(Jpeg(true), 6000, 4000)},
      {"gif 65535 x 65535", GifHeader(65535, 65535)},
      {"bmp 100000 x 100000", BmpHeader(100000, 100000)},
  };
  for (const auto& c : cases) {
    fs::path path = dir / "huge";
    WriteBytes(path, c.bytes + std::string(64, '\0'));
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fw::PictureFile::Read(path.string())) << c.name;
    EXPECT_FALSE(fw::PictureFile::ReadToShow(path.string(), 32, 24)) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name;
  }
  // A file larger than the byte limit is refused unread (a sparse file costs no disk).
  fs::path big = dir / "big.png";
  WriteBytes(big, PngHeader(16, 16));
  fs::resize_file(big, fw::FolderItem::kMaxPictureFileBytes + 1);
  EXPECT_FALSE(fw::PictureFile::Read(big.string()));
}

// A one-pixel PNG whose header declares `width` x `height`: the reader finds its size (its
// header is followed by the picture's data), which a header alone does not give.
std::string PngDeclaring(uint32_t width, uint32_t height) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.fill(Qt::red);
  EXPECT_TRUE(pixel.save(&buffer, "png"));
  std::string png(bytes.constData(), static_cast<size_t>(bytes.size()));
  // The header chunk's type and data (17 bytes from 12) and its check after them.
  png.replace(16, 8, BigEndian(width) + BigEndian(height));
  png.replace(29, 4, BigEndian(Crc32(png.substr(12, 17))));
  return png;
}

// A GIF of one red pixel whose screen and picture declare `width` x `height` (the reader tells
// the picture's size, not the screen's).
std::string GifDeclaring(uint16_t width, uint16_t height) {
  const std::string size = LittleEndian(width, 2) + LittleEndian(height, 2);
  return "GIF89a" + size + std::string("\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00", 14) + size +
         std::string("\x00\x02\x02\x44\x01\x00;", 7);
}

// `jpeg` with application segments of `bytes` bytes in all (a camera's settings, a thumbnail)
// between its start and the rest of its headers.
std::string WithSegmentsFirst(const std::string& jpeg, size_t bytes) {
  std::string segments;
  while (segments.size() < bytes) {
    const size_t payload = std::min<size_t>(bytes - segments.size(), 60000);
    const size_t length = payload + 2;
    segments += std::string{char(0xFF), char(0xE2), char(length >> 8), char(length & 0xFF)} + std::string(payload, 'x');
  }
  return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

// A picture read whole may have 4096 x 4096 pixels and not one more, in every format, and the
// file's header alone tells that (for a look that reads only the start of the file): a header
// that declares more is known from the header whatever follows it, within the first
// kHeaderBytes bytes of the file.
TEST(PictureFile, ThePixelLimitHoldsAtItsEdgeInEveryFormatAndTheHeaderTellsIt) {
  using Verdict = fw::PictureCheck::Verdict;
  fs::path dir = Folder("edge");
  const std::string photo = testing_support::PlainPhotoJpeg(8160, 6120);
  const std::string over = testing_support::JpegDeclaring(Jpeg(false), 4097, 4096);
  struct Case {
    const char* name;
    std::string bytes;
    Verdict whole;  // judged to be read whole
    bool declaresMore;
  };
  const Case cases[] = {
      {"png 4096 x 4096", PngDeclaring(4096, 4096), Verdict::Decode, false},
      {"png 4097 x 4096", PngDeclaring(4097, 4096), Verdict::TooManyPixels, true},
      {"gif 4096 x 4096", GifDeclaring(4096, 4096), Verdict::Decode, false},
      {"gif 4096 x 4097", GifDeclaring(4096, 4097), Verdict::TooManyPixels, true},
      {"bmp 4096 x 4096", BmpHeader(4096, 4096), Verdict::Decode, false},
      {"bmp 4096 x 4097", BmpHeader(4096, 4097), Verdict::TooManyPixels, true},
      {"jpeg 4096 x 4096", testing_support::JpegDeclaring(Jpeg(false), 4096, 4096), Verdict::Decode, false},
      {"jpeg 4097 x 4096", over, Verdict::TooManyPixels, true},
      {"a camera's photo of 8160 x 6120", photo, Verdict::TooManyPixels, true},
      {"its first 2000 bytes", photo.substr(0, 2000), Verdict::TooManyPixels, true},
      {"jpeg 4097 x 4096 after 200 KiB of other headers", WithSegmentsFirst(over, 200 * 1024),
       Verdict::TooManyPixels, true},
      {"jpeg 4097 x 4096 after 300 KiB of other headers", WithSegmentsFirst(over, 300 * 1024),
       Verdict::TooManyPixels, false},
      {"not a picture", "Once upon a time", Verdict::NotARasterPicture, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.bytes + std::string(64, '\0');
    QBuffer buffer;
    buffer.setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(fw::PictureCheck::Judge(reader, bytes), c.whole);
    WriteBytes(dir / "picture", bytes);
    EXPECT_EQ(fw::PictureFile::DeclaresMoreThanReadTakes((dir / "picture").string()), c.declaresMore);
  }
  EXPECT_FALSE(fw::PictureFile::DeclaresMoreThanReadTakes((dir / "missing").string()));
  fs::create_symlink(dir / "picture", dir / "link");
  WriteBytes(dir / "picture", over);
  EXPECT_FALSE(fw::PictureFile::DeclaresMoreThanReadTakes((dir / "link").string())) << "a link is not followed";
}

// A camera's photo of 24 or 50 megapixels, more than a painting read whole may have, is read to
// show at the size shown, decoded reduced; read whole, for the canvas, it is refused.
TEST(PictureFile, ACamerasPhotoIsReadToShowReducedAndRefusedWhole) {
  fs::path dir = Folder("camera");
  struct Case {
    const char* name;
    int width, height;
    int shownWidth, shownHeight;
    int readWidth, readHeight;
  };
  const Case cases[] = {
      {"24 megapixels in a home frame", 6000, 4000, 237, 184, 750, 500},
      {"50 megapixels in the drawer's preview", 8160, 6120, 277, 201, 1020, 765},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "photo.jpg";
    WriteBytes(path, testing_support::PlainPhotoJpeg(c.width, c.height));
    EXPECT_FALSE(fw::PictureFile::Read(path.string()));
    const fw::PicturePtr shown = fw::PictureFile::ReadToShow(path.string(), c.shownWidth, c.shownHeight);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), c.readWidth);
    EXPECT_EQ(shown->Height(), c.readHeight);
    const fw::Graphics& g = shown->GetGraphics();
    EXPECT_TRUE(Near(g.Pixel(2, 2), fw::Color(230, 20, 20), 24)) << "the red corner at the top left";
    EXPECT_TRUE(Near(g.Pixel(c.readWidth * 3 / 4, c.readHeight / 4), testing_support::kPlainPhotoSky, 16));
    EXPECT_TRUE(Near(g.Pixel(c.readWidth / 2, c.readHeight * 3 / 4), testing_support::kPlainPhotoGrass, 16));
  }
}

// `jpeg` with zero bytes added at the end of its last scan's data, up to `scanData` bytes of it.
std::string WithScanData(const std::string& jpeg, size_t scanData) {
  const size_t has = fw::JpegScanWalk::Walk(jpeg, fw::PictureFile::kMaxJpegScans).scanData;
  EXPECT_LE(has, scanData);
  const size_t end = jpeg.rfind("\xFF\xD9");
  return jpeg.substr(0, end) + std::string(scanData - has, '\0') + jpeg.substr(end);
}

// A JPEG larger than a painting read whole is judged by how it is read and what it holds: only
// read to show, decoded reduced to no more than a painting's pixels, only as a baseline JPEG
// (a progressive one keeps the coefficients of the whole picture while it decodes; arithmetic
// coding can fill a picture from almost no data), and only when its scans hold at least a bit
// for every 8 x 8 pixels, the least that a real photo of its size holds. A file that declares a
// camera's size and holds nothing is refused before anything is decoded. Each refusal differs
// from a JPEG that is let through in that one respect.
TEST(PictureFile, AJpegOverThePaintingLimitIsLetThroughOnlyToBeShownReduced) {
  using Verdict = fw::PictureCheck::Verdict;
  const std::string photo = testing_support::PlainPhotoJpeg(6000, 4000);
  const size_t least = 6000 * 4000 / (8 * 8 * 8);
  const std::string declared = testing_support::JpegDeclaring(Jpeg(false), 6000, 4000);
  std::string arithmetic = WithScanData(declared, least);
  arithmetic[JpegMarker(arithmetic, 0xC0) + 1] = char(0xC9);
  struct Case {
    const char* name;
    std::string bytes;
    QSize shown;  // not valid: read whole
    Verdict verdict;
    QSize scaled;  // the size the reader is left to decode at
  };
  const Case cases[] = {
      {"a 24-megapixel photo shown in a frame", photo, {237, 184}, Verdict::Decode, {750, 500}},
      {"shown at a half of it", photo, {3000, 2000}, Verdict::Decode, {3000, 2000}},
      {"shown so large that only the whole picture covers it",
       photo,
       {3001, 2000},
       Verdict::TooManyPixels,
       {}},
      {"read whole", photo, {}, Verdict::TooManyPixels, {}},
      {"declaring 8192 x 6144, the largest photo shown",
       testing_support::JpegDeclaring(photo, 8192, 6144),
       {237, 184},
       Verdict::Decode,
       {1024, 768}},
      {"declaring 8192 x 6145",
       testing_support::JpegDeclaring(photo, 8192, 6145),
       {237, 184},
       Verdict::TooManyPixels,
       {}},
      {"declaring 6000 x 4000 with the least data",
       WithScanData(declared, least),
       {237, 184},
       Verdict::Decode,
       {750, 500}},
      {"a byte less", WithScanData(declared, least - 1), {237, 184}, Verdict::TooLittleData, {}},
      {"declaring 8160 x 6120 and holding nothing",
       testing_support::JpegDeclaring(Jpeg(false), 8160, 6120),
       {237, 184},
       Verdict::TooLittleData,
       {}},
      {"progressive, with the least data",
       WithScanData(testing_support::JpegDeclaring(Jpeg(true), 6000, 4000), least),
       {237, 184},
       Verdict::TooManyPixels,
       {}},
      {"arithmetic coding, with the least data", arithmetic, {237, 184}, Verdict::TooManyPixels, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QBuffer buffer;
    buffer.setData(QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    EXPECT_EQ(fw::PictureCheck::Judge(reader, c.bytes, c.shown), c.verdict);
    if (c.verdict == Verdict::Decode) {
      EXPECT_EQ(reader.scaledSize(), c.scaled);
    }
  }
}

// A progressive JPEG repeats its scans: past what any encoder writes it is refused unread;
// the same picture with its own scans, or a baseline one of the largest size, still reads.
TEST(PictureFile, JpegWithMoreScansThanEncodersWriteIsRefused) {
  fs::path dir = Folder("scans");
  const std::string progressive = Jpeg(true);
  struct Case {
    const char* name;
    std::string bytes;
    bool reads;
  };
  const Case cases[] = {
      {"progressive as written", progressive, true},
      {"scans repeated up to the limit", JpegWithScansRepeated(progressive, 10), true},
      {"scans repeated 200 times", JpegWithScansRepeated(progressive, 200), false},
      {"baseline 4096 x 4096 at the pixel limit", testing_support::JpegDeclaring(Jpeg(false), 4096, 4096),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "painting";
    WriteBytes(path, c.bytes);
    fw::PicturePtr pic = fw::PictureFile::Read(path.string());
    EXPECT_EQ(pic != nullptr, c.reads);
    EXPECT_EQ(fw::PictureFile::ReadToShow(path.string(), 32, 24) != nullptr, c.reads);
  }
}

// The JPEG with `gap` put right after its JFIF segment, where the decoder skips it.
std::string JpegWithGapAfterApp0(const std::string& b, const std::string& gap) {
  EXPECT_EQ(JpegMarker(b, 0xE0), 2u);
  const size_t after =
      4 + ((size_t(static_cast<unsigned char>(b[4])) << 8) | static_cast<unsigned char>(b[5]));
  return b.substr(0, after) + gap + b.substr(after);
}

// Bytes between segments that the decoder skips (a stray byte, 0xFF fill bytes, a stuffed
// 0x00 after them, a comment of length 0) hide no scan from the count: the repeated scans are
// still refused, and the picture with its own scans still reads through the same gaps.
TEST(PictureFile, JpegScansAreCountedPastWhatTheDecoderSkips) {
  fs::path dir = Folder("scan-gaps");
  const std::string progressive = Jpeg(true);
  const std::string repeated = JpegWithScansRepeated(progressive, 200);
  const struct {
    const char* name;
    std::string gap;
  } gaps[] = {
      {"a stray 0x00", std::string(1, '\0')},
      {"stray text", "left over"},
      {"fill bytes ending in 0x00", std::string("\xFF\xFF\xFF\x00", 4)},
      {"a stray byte and fill bytes", std::string("\x00\xFF\xFF", 3)},
      {"a comment of length 0", std::string("\xFF\xFE\x00\x00", 4)},
  };
  for (const auto& g : gaps) {
    SCOPED_TRACE(g.name);
    const fs::path path = dir / "painting";
    WriteBytes(path, JpegWithGapAfterApp0(repeated, g.gap));
    EXPECT_FALSE(fw::PictureFile::Read(path.string()));
    WriteBytes(path, JpegWithGapAfterApp0(progressive, g.gap));
    fw::PicturePtr pic = fw::PictureFile::Read(path.string());
    ASSERT_TRUE(pic);
    EXPECT_TRUE(Near(pic->GetGraphics().Pixel(12, 12), kRed, 16));
  }
}

// The middle of the entropy-coded data of the JPEG's first scan, or of the last one with more
// than a few bytes of data.
size_t MiddleOfScanData(const std::string& b, bool last) {
  const auto at = [&b](size_t i) { return static_cast<unsigned char>(b[i]); };
  size_t middle = std::string::npos;
  for (size_t sos = JpegMarker(b, 0xDA); sos != std::string::npos; sos = b.find("\xFF\xDA", sos + 2)) {
    const size_t start = sos + 2 + ((size_t(at(sos + 2)) << 8) | at(sos + 3));
    size_t end = start;
    while (end + 1 < b.size() && !(at(end) == 0xFF && at(end + 1) != 0x00 && (at(end + 1) & 0xF8) != 0xD0))
      ++end;
    if (end - start > 8) middle = (start + end) / 2;
    if (!last && middle != std::string::npos) break;
  }
  EXPECT_NE(middle, std::string::npos);
  return middle;
}

// A JPEG cut short decodes to a picture grey where its data is missing: it is not read, and
// neither is one that lacks only its end marker. Bytes after the end marker do no harm.
TEST(PictureFile, JpegCutShortIsNotAPicture) {
  fs::path dir = Folder("cut");
  for (bool progressive : {false, true}) {
    const std::string whole = Jpeg(progressive);
    const size_t end = whole.size() - 2;
    struct Case {
      const char* name;
      std::string bytes;
      bool reads;
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"with bytes after the end marker", whole + std::string(300, '\x55'), true},
        {"cut in the first scan's data", whole.substr(0, MiddleOfScanData(whole, false)), false},
        {"cut in the last scan's data", whole.substr(0, MiddleOfScanData(whole, true)), false},
        {"without the end marker", whole.substr(0, end), false},
        {"without the last byte", whole.substr(0, end + 1), false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(progressive ? "progressive, " : "baseline, ") + c.name);
      const fs::path path = dir / "painting.jpg";
      WriteBytes(path, c.bytes);
      EXPECT_EQ(fw::PictureFile::Read(path.string()) != nullptr, c.reads);
      EXPECT_EQ(fw::PictureFile::ReadToShow(path.string(), 16, 12) != nullptr, c.reads);
    }
  }
}

TEST(PictureFile, ReadingRefusesWhatIsNotAPlainPicture) {
  fs::path dir = Folder("refused");
  fs::path good = dir / "good.jpg";
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(TestPicture(), good.string(), 80));
  std::string jpeg = Bytes(good);
  WriteBytes(dir / "text.txt", "Once upon a time there was a picture.\n");
  WriteBytes(dir / "empty.jpg", "");
  WriteBytes(dir / "zeros.jpg", std::string(4096, '\0'));
  WriteBytes(dir / "zeros-inside.jpg", jpeg.substr(0, 200) + std::string(jpeg.size() - 200, '\0'));
  WriteBytes(
      dir / "vector.svg",
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
  fs::create_directory(dir / "folder.jpg");
  fs::create_symlink(good, dir / "link.jpg");
  ASSERT_EQ(::mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"text file", (dir / "text.txt").string()},
      {"empty file", (dir / "empty.jpg").string()},
      {"only NUL bytes", (dir / "zeros.jpg").string()},
      {"vector picture", (dir / "vector.svg").string()},
      {"folder", (dir / "folder.jpg").string()},
      {"missing file", (dir / "missing.jpg").string()},
      {"symbolic link to a picture", (dir / "link.jpg").string()},
      {"named pipe", (dir / "pipe.jpg").string()},
      {"device", "/dev/zero"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(fw::PictureFile::Read(c.path)) << c.name;
    EXPECT_FALSE(fw::PictureFile::ReadToShow(c.path, 16, 12)) << c.name;
  }
  // A JPEG whose data turned to NUL bytes decodes to something or nothing, without harm.
  fw::PicturePtr damaged = fw::PictureFile::Read((dir / "zeros-inside.jpg").string());
  if (damaged) {
    EXPECT_EQ(damaged->Width(), 64);
  }
  EXPECT_TRUE(fw::PictureFile::Read(good.string()));
}

TEST(PictureFile, ReadsOtherRasterFormatsAndLaysTransparencyOnWhite) {
  fs::path dir = Folder("formats");
  QImage image(4, 2, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 255));
  image.setPixel(0, 0, qRgba(255, 0, 0, 0));
  for (const char* format : {"png", "bmp", "ppm"}) {
    fs::path path = dir / (std::string("picture.") + format);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format)) << format;
    fw::PicturePtr pic = fw::PictureFile::Read(path.string());
    ASSERT_TRUE(pic) << format;
    EXPECT_EQ(pic->Width(), 4);
    EXPECT_EQ(pic->Height(), 2);
    EXPECT_FALSE(pic->HasMask());
    EXPECT_EQ(pic->GetGraphics().Pixel(3, 1), kBlue) << format;
    if (std::string(format) == "png") {
      EXPECT_EQ(pic->GetGraphics().Pixel(0, 0), fw::Color(255, 255, 255));
    }
  }
  // A one-pixel red GIF, byte by byte (the toolkit writes no GIF).
  const std::string gif(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
      35);
  WriteBytes(dir / "red.gif", gif);
  fw::PicturePtr red = fw::PictureFile::Read((dir / "red.gif").string());
  ASSERT_TRUE(red);
  EXPECT_EQ(red->GetGraphics().Pixel(0, 0), kRed);
}

// Read for showing at a size: a JPEG is decoded at the least of 1/2, 1/4 or 1/8 of its size
// that still covers the shown size, in the direction it is shown (a photo taken with the camera
// on its side is stored across and shown upright); other formats, and JPEGs not twice the shown
// size, are read whole. Whatever the size, the picture shows what the whole one shows.
TEST(PictureFile, ReadToShowDecodesAJpegNoLargerThanNeeded) {
  fs::path dir = Folder("to-show");
  struct Case {
    const char* name;
    std::string bytes;
    int showWidth, showHeight;
    int width, height;  // of the picture read
  };
  const std::string photo = testing_support::PhotoJpeg(1000, 760);
  const fs::path photoPath = dir / "photo.jpg";
  WriteBytes(photoPath, photo);
  QByteArray png;
  QBuffer pngBuffer(&png);
  pngBuffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(fw::PictureImage(*fw::PictureFile::Read(photoPath.string())).save(&pngBuffer, "png"));
  const Case cases[] = {
      {"an eighth covers it", photo, 120, 90, 125, 95},
      {"a quarter covers it", photo, 237, 184, 250, 190},
      {"a half, exactly the shown size", photo, 500, 380, 500, 380},
      {"a half is one pixel short", photo, 501, 380, 1000, 760},
      {"shown larger than the file", photo, 1200, 900, 1000, 760},
      {"a half is short the other way", photo, 400, 381, 1000, 760},
      // Stored 760 x 1000, shown 1000 x 760 after its orientation tag (6: turn right).
      {"on its side, shown wide", testing_support::PhotoJpeg(1000, 760, 6), 237, 184, 250, 190},
      // Stored 760 x 1000 and shown so (3: upside down); the shown size fits it a quarter, not
      // an eighth.
      {"upside down, shown tall", testing_support::PhotoJpeg(760, 1000, 3), 95, 240, 190, 250},
      // Stored 760 x 1000 and shown 1000 x 760 by every orientation that turns it a quarter, in a
      // tall area: a half covers it once turned; the quarter that the stored size alone allows
      // (190 x 250) would look soft.
      {"mirrored across the diagonal (5), shown tall", testing_support::PhotoJpeg(1000, 760, 5), 95, 240, 500,
       380},
      {"turned right (6), shown tall", testing_support::PhotoJpeg(1000, 760, 6), 95, 240, 500, 380},
      {"mirrored across the other diagonal (7), shown tall", testing_support::PhotoJpeg(1000, 760, 7), 95,
       240, 500, 380},
      {"turned left (8), shown tall", testing_support::PhotoJpeg(1000, 760, 8), 95, 240, 500, 380},
      {"a png is read whole", std::string(png.constData(), size_t(png.size())), 120, 90, 1000, 760},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "photo";
    WriteBytes(path, c.bytes);
    fw::PicturePtr whole = fw::PictureFile::Read(path.string());
    fw::PicturePtr shown = fw::PictureFile::ReadToShow(path.string(), c.showWidth, c.showHeight);
    ASSERT_TRUE(whole && shown);
    EXPECT_EQ(shown->Width(), c.width);
    EXPECT_EQ(shown->Height(), c.height);
    // Both stretched to the shown size look the same, the red corner at the top left.
    auto stretched = [&](const fw::PicturePtr& pic) {
      fw::PicturePtr out = fw::Picture::New(c.showWidth, c.showHeight, 32);
      out->GetGraphics().DrawPicture(pic, 0, 0, c.showWidth, c.showHeight, 0, 0, pic->Width(), pic->Height());
      return out;
    };
    const testing_support::PictureDifference d = testing_support::DifferenceOffEdges(stretched(whole), stretched(shown), 48);
    EXPECT_LT(d.mean, 3.0);
    EXPECT_LT(d.farShare, 0.005);
    EXPECT_TRUE(Near(shown->GetGraphics().Pixel(2, 2), fw::Color(230, 20, 20), 24));
  }
}

// The comparison of a reduced picture with the whole one never lets through what it cannot
// compare: a picture of another size, a missing one, or one with no pixel off an edge is as
// far from the whole one as any picture can be, so no caller's "close enough" accepts it.
TEST(PhotoFixtures, WhatCannotBeComparedIsNeverCloseEnough) {
  const fw::PicturePtr photo = fw::Picture::New(40, 30);
  const fw::PicturePtr tall = fw::Picture::New(30, 40);
  fw::PicturePtr edges = fw::Picture::New(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) edges->GetGraphics().SetPixel(x, y, (x + y) % 2 ? kRed : kBlue);
  }
  const struct {
    const char* name;
    fw::PicturePtr a, b;
  } cases[] = {
      {"another size", photo, tall},
      {"the size turned", tall, photo},
      {"a missing picture", nullptr, photo},
      {"nothing off an edge", edges, edges},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing_support::PictureDifference d = testing_support::DifferenceOffEdges(c.a, c.b, 48);
    EXPECT_EQ(d.mean, 255);
    EXPECT_EQ(d.farShare, 1);
  }
  const testing_support::PictureDifference same = testing_support::DifferenceOffEdges(photo, photo, 48);
  EXPECT_EQ(same.mean, 0);
  EXPECT_EQ(same.farShare, 0);
}

}  // namespace

// A read begun ahead is read at once on a worker: once the workers are done, the read is over,
// the file can be gone and the picture is still what ReadToShow (or Read, for a read whole)
// gives (a photo reduced or whole, a non-picture nil), and the caller is told on its own thread
// through the event loop. One dropped untaken while its worker reads is let go safely.
TEST(PictureFile, ReadToShowAheadReadsOnAWorkerWhatReadToShowReads) {
  fs::path dir = Folder("ahead");
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;         // ReadAhead, else ReadToShowAhead
    int width, height;  // of the picture read; 0 for none
  };
  const Case cases[] = {
      {"a photo", testing_support::PhotoJpeg(1600, 1200), false, 400, 300},
      {"not a picture", "not a picture", false, 0, 0},
      {"a photo read whole", testing_support::PhotoJpeg(1600, 1200), true, 1600, 1200},
      {"a camera's photo read whole", testing_support::PlainPhotoJpeg(6000, 4000), true, 0, 0},
      {"not a picture read whole", "not a picture", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "painting.jpg";
    WriteBytes(path, c.bytes);
    const fw::PicturePtr shown =
        c.whole ? fw::PictureFile::Read(path.string()) : fw::PictureFile::ReadToShow(path.string(), 237, 184);
    std::vector<std::thread::id> told;
    const auto tell = [&] { told.push_back(std::this_thread::get_id()); };
    fw::PictureAhead read = c.whole ? fw::PictureFile::ReadAhead(path.string(), tell)
                                    : fw::PictureFile::ReadToShowAhead(path.string(), 237, 184, tell);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(read.Over());
    EXPECT_TRUE(told.empty()) << "told through the event loop, not from the worker";
    ASSERT_TRUE(testing_support::RunPostedEvents());
    EXPECT_EQ(told, std::vector<std::thread::id>{std::this_thread::get_id()});
    fs::remove(path);
    const fw::PicturePtr ahead = read.Take();
    EXPECT_EQ(read.Take(), nullptr) << "taken once";
    ASSERT_EQ(ahead != nullptr, c.width > 0);
    ASSERT_EQ(shown != nullptr, c.width > 0);
    if (ahead == nullptr) continue;
    EXPECT_EQ(ahead->Width(), c.width);
    EXPECT_EQ(ahead->Height(), c.height);
    EXPECT_EQ(fw::PictureImage(*ahead), fw::PictureImage(*shown));
  }
  WriteBytes(dir / "photo.jpg", testing_support::PhotoJpeg(4000, 3000));
  for (int i = 0; i < 4; ++i) {
    fw::PictureAhead dropped = fw::PictureFile::ReadToShowAhead((dir / "photo.jpg").string(), 237, 184);
  }
  QThreadPool::globalInstance()->waitForDone();
}
