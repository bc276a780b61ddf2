// Fuzz target: the bytes of a picture file as the picture reader judges them before decoding
// (the header, the pixel cap and, for a JPEG, the walk over its segments). Nothing may crash,
// trip a sanitizer or hang. A picture let through to the decoder declares a size within the
// cap, and a JPEG let through ends with its end marker within the scan limit. Read to show small,
// a picture let through is decoded within the cap, and one that declares more is a baseline JPEG
// within the cap for showing, with a bit of scan data for every 8 x 8 pixels. The walk is held
// to the JPEG decoder itself, reading the bytes the way the toolkit's reader sets it up: where
// the decoder gets through them, it read no more scans than the walk counts, and it stopped at
// the walk's end marker, or ran out of bytes where the walk found none.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSize>
#include <climits>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "framework/FolderItem.h"
#include "framework/JpegScanWalk.h"
#include "framework/PictureCheck.h"
#include "framework/PictureFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Pictures up to this size are handed to the decoder (the others cost time, not coverage).
constexpr unsigned long kMaxDecodedPixels = 128 * 128;

struct DecoderRun {
  bool finished = false;  // it reached an end-of-image marker without an error
  bool ranOut = false;    // the marker was the one made up at the end of the bytes
  int scans = 0;
  size_t length = 0;  // bytes read up to then
};

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  bool ranOut;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF) err->ranOut = true;
}

// Every scan of the JPEG taken in by the decoder, without making a picture. Its source of
// bytes, like the toolkit's, answers the end of the bytes with an end-of-image marker.
DecoderRun Decode(const uint8_t* data, size_t size) {
  DecoderRun run;
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  err.ranOut = false;
  jpeg_create_decompress(&cinfo);
  if (setjmp(err.jump) == 0) {
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // The segments the toolkit's reader keeps.
    jpeg_save_markers(&cinfo, JPEG_COM, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK &&
        static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height <= kMaxDecodedPixels) {
      cinfo.buffered_image = TRUE;
      jpeg_start_decompress(&cinfo);
      int status = JPEG_SUSPENDED;
      do {
        status = jpeg_consume_input(&cinfo);
      } while (status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED);
      // Never suspended: the whole file is in memory.
      if (status == JPEG_REACHED_EOI) {
        run.scans = cinfo.input_scan_number;
        run.length = size - cinfo.src->bytes_in_buffer;
        run.ranOut = err.ranOut;
        run.finished = true;
      }
    }
  }
  jpeg_destroy_decompress(&cinfo);
  return run;
}

void CheckWalk(std::string_view bytes) {
  const fw::JpegScanWalk::Result all = fw::JpegScanWalk::Walk(bytes, INT_MAX);
  Check(all.end != fw::JpegScanWalk::End::TooManyScans && all.length <= bytes.size());
  const int limit = fw::PictureFile::kMaxJpegScans;
  const fw::JpegScanWalk::Result limited = fw::JpegScanWalk::Walk(bytes, limit);
  if (all.scans <= limit) {
    Check(limited.end == all.end && limited.scans == all.scans && limited.length == all.length);
  } else {
    Check(limited.end == fw::JpegScanWalk::End::TooManyScans && limited.scans == limit + 1);
  }
  const DecoderRun run = Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!run.finished) return;
  Check(run.scans <= all.scans);
  if (run.ranOut) {
    Check(all.end == fw::JpegScanWalk::End::CutShort);
  } else {
    Check(all.end == fw::JpegScanWalk::End::Complete && all.length == run.length && all.scans == run.scans);
  }
}

// Judged read to show at 32 x 24, as the home frames and the drawer's preview read.
void CheckReadToShow(std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (fw::PictureCheck::Judge(reader, bytes, QSize(32, 24)) != fw::PictureCheck::Verdict::Decode) return;
  const QSize declared = reader.size();
  Check(declared.isValid() && !declared.isEmpty());
  const int64_t pixels = int64_t(declared.width()) * declared.height();
  Check(pixels <= fw::FolderItem::kMaxPicturePixelsToShow);
  const QSize decoded = reader.scaledSize().isValid() ? reader.scaledSize() : declared;
  Check(int64_t(decoded.width()) * decoded.height() <= fw::FolderItem::kMaxPicturePixels);
  if (pixels > fw::FolderItem::kMaxPicturePixels) {
    const QByteArray format = reader.format().toLower();
    Check(format == "jpeg" || format == "jpg");
    const fw::JpegScanWalk::Result walk = fw::JpegScanWalk::Walk(bytes, fw::PictureFile::kMaxJpegScans);
    Check(walk.frame == 0xC0 || walk.frame == 0xC1);
    Check(int64_t(walk.scanData) * 8 * 8 * 8 >= pixels);
  }
}

}  // namespace

// The toolkit's readers warn about every damaged picture; the log would be all warnings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  QBuffer buffer;
  buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(size)));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const fw::PictureCheck::Verdict verdict = fw::PictureCheck::Judge(reader, bytes);
  const QByteArray format = reader.format().toLower();
  const bool jpeg = format == "jpeg" || format == "jpg";
  if (verdict == fw::PictureCheck::Verdict::Decode) {
    const QSize declared = reader.size();
    Check(declared.isValid() && !declared.isEmpty() &&
          int64_t(declared.width()) * declared.height() <= fw::FolderItem::kMaxPicturePixels);
    if (jpeg) {
      Check(fw::JpegScanWalk::Walk(bytes, fw::PictureFile::kMaxJpegScans).end ==
            fw::JpegScanWalk::End::Complete);
    }
  }
  CheckReadToShow(bytes);
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) CheckWalk(bytes);
  return 0;
}
