// Reading pictures from files and writing them as JPEG, safely against hostile or
// broken files: the size is checked before anything is decoded.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "framework/Picture.h"
#include "framework/PictureAhead.h"
#include "framework/Types.h"

namespace fw {

class PictureFile {
 public:
  // The picture in the file at `path`, or nil when it is not a regular file (a symbolic
  // link is refused, not followed), is empty or larger than FolderItem::kMaxPictureFileBytes,
  // is not a raster picture (BMP, GIF, JPEG, PNG, PBM/PGM/PPM), declares more than
  // FolderItem::kMaxPicturePixels pixels, is a JPEG of more than kMaxJpegScans scans or one
  // that ends before its end-of-image marker (cut short: the decoder would fill the rest
  // grey), or does not decode (PictureCheck judges the bytes before decoding). Transparent
  // parts of the file are laid onto white; the picture has no mask. A JPEG's orientation tag
  // is applied.
  static PicturePtr Read(const String& path);

  // The picture in the file at `path` as Read gives it (the same checks, the same refusals),
  // for showing stretched to `width` x `height`: a JPEG that is at least twice that size is
  // decoded smaller, at the least of 1/2, 1/4 or 1/8 of its size that still has at least
  // `width` x `height` pixels once its orientation is applied. The decoder reduces a JPEG while
  // it decodes, for a fraction of the time and memory of the whole picture; drawn stretched to
  // the shown size, the reduced picture looks as the whole one does. Other formats are decoded
  // whole. The one refusal that differs: a camera's photo of more than
  // FolderItem::kMaxPicturePixels pixels, up to FolderItem::kMaxPicturePixelsToShow, reads here
  // when it is decoded reduced to at most kMaxPicturePixels (PictureCheck::Judge says which).
  static PicturePtr ReadToShow(const String& path, int width, int height);

  // ReadToShow begun now on a worker thread, beside what the caller does meanwhile; the answer
  // takes its picture (waiting while the worker reads, or reading there and then when no worker
  // has begun yet). The file is read once. Take it on the thread that started the read;
  // dropping it untaken is safe while the worker reads. `whenRead`, when given, runs once on the
  // application's thread, through its event loop, after the read has ended: a caller that went on
  // without the picture takes it then, without waiting.
  static PictureAhead ReadToShowAhead(const String& path, int width, int height,
                                      std::function<void()> whenRead = nullptr);

  // Read begun now on a worker thread, as ReadToShowAhead begins ReadToShow: the picture whole,
  // for editing it, without holding the caller's thread while it decodes.
  static PictureAhead ReadAhead(const String& path, std::function<void()> whenRead = nullptr);

  // True when the header at the start of the file at `path` (its first kHeaderBytes bytes, read
  // as Read reads a file) declares a raster picture of more than FolderItem::kMaxPicturePixels
  // pixels, which Read refuses. Nothing is decoded, and the rest of the file is not read: a look
  // that costs next to nothing whatever the file's size, so that a caller knows at once that a
  // picture will not read whole. False when the header declares no more (Read may still refuse
  // the file for what follows it) or tells no size within those bytes.
  static bool DeclaresMoreThanReadTakes(const String& path);
  // A camera's headers (its settings, a thumbnail) come before the picture's size, in segments
  // of up to 64 KiB each.
  static constexpr size_t kHeaderBytes = 256 * 1024;

  // Every scan of a progressive JPEG is decoded over the whole picture: a small file that
  // repeats its scans hundreds of times keeps the decoder busy for seconds. Encoders write
  // about ten.
  static constexpr int kMaxJpegScans = 100;

  // The bytes of a JPEG file of `pic` at quality 0 to 100 (clamped); nothing when `pic` is
  // nil or does not encode. WriteJPEG writes exactly these bytes.
  static std::optional<String> JpegBytes(const PicturePtr& pic, int quality);

  // Writes `pic` as a JPEG file of quality 0 to 100 (clamped). The file is written under
  // a temporary name in the same folder and renamed into place, so a failure never leaves
  // half a file and an existing file is replaced whole (a symbolic link at `path` is
  // replaced, not written through). False on failure; then nothing has changed.
  static bool WriteJPEG(const PicturePtr& pic, const String& path, int quality);
};

}  // namespace fw
