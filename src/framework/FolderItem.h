// A file or folder of the file system, by path. Values: copying a FolderItem copies the
// path. Program code passes FolderItemPtr (nil is "no item").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/Picture.h"
#include "framework/PictureAhead.h"
#include "framework/Types.h"

namespace fw {

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

class FolderItem {
 public:
  explicit FolderItem(String path);
  static FolderItemPtr FromPath(const String& path);

  const String& Path() const { return path_; }
  String Name() const;         // last path component
  String DisplayName() const;  // what a person sees: the name
  FolderItemPtr Parent() const;

  // The entry `name` inside this folder, existing or not. A name with a path separator,
  // "." or ".." gives nil: children never leave their folder.
  FolderItemPtr Child(const String& name) const;

  bool Exists() const;
  bool Directory() const;
  bool IsWriteable() const;
  bool IsRegularFile() const;  // a regular file, not through a symbolic link
  int64_t Length() const;

  // Entries of a folder, sorted by name (byte order) so the order is the same everywhere.
  // Names starting with "." (hidden files, temporary files of OutsideFileWriter::Replace) are not listed.
  // Each call reads the folder anew, so the answers follow changes on the disk.
  int Count() const;
  FolderItemPtr Item(int index) const;  // 1-based; nil outside 1..Count
  // Every entry, Item(1) to Item(Count()), from one read of the folder. A walk over the
  // entries takes them from here: Item(i) for each i reads the whole folder every time.
  std::vector<FolderItemPtr> Items() const;

  bool CreateAsFolder() const;  // true when the folder exists afterwards
  // Deletes this entry only: an empty folder or a file, never recursively and never
  // through a symbolic link (a link is removed itself). True on success.
  bool Delete() const;

  // The picture in this file, or nil when it is not a picture or larger than the limit.
  PicturePtr OpenAsPicture() const;
  // The same, decoded no larger than needed to show it stretched to width x height
  // (PictureFile::ReadToShow): for a frame or a preview, not for editing the picture.
  PicturePtr OpenAsPictureToShow(int width, int height) const;
  // OpenAsPictureToShow begun on a worker thread (PictureFile::ReadToShowAhead): the answer
  // takes the picture, nil as OpenAsPictureToShow would answer, and `whenRead` runs on the
  // application's thread once the read has ended. What is refused before reading (no file, a
  // folder, too large) begins no read: the answer is over at once and `whenRead` does not run.
  PictureAhead StartOpeningAsPictureToShow(int width, int height, std::function<void()> whenRead = nullptr) const;
  // OpenAsPicture begun on a worker thread (PictureFile::ReadAhead), as
  // StartOpeningAsPictureToShow begins OpenAsPictureToShow.
  PictureAhead StartOpeningAsPicture(std::function<void()> whenRead = nullptr) const;
  // True when the file's header declares more pixels than OpenAsPicture takes
  // (PictureFile::DeclaresMoreThanReadTakes): known at once, without reading the picture.
  bool DeclaresTooManyPixelsToOpen() const;
  // Writes `pic` as a JPEG file (at kDefaultJpegQuality unless told); false on failure.
  static constexpr int kDefaultJpegQuality = 90;
  bool SaveAsJPEG(const PicturePtr& pic, int quality = kDefaultJpegQuality) const;

  // Extended attributes, where the file system allows them (silently false otherwise).
  bool SetAttribute(const String& name, const String& value) const;
  String Attribute(const String& name) const;

  // Files larger than this are refused by OpenAsPicture (bytes and decoded pixels). Decoding
  // costs seconds and a quarter of a gigabyte for a picture of 64 million pixels (8000 x 8000,
  // or a tiny file that only declares that size), on whichever thread reads it, while the desk's
  // own paintings are 523 x 450 and a 16-megapixel photo still opens.
  static constexpr int64_t kMaxPictureFileBytes = 64LL * 1024 * 1024;
  static constexpr int64_t kMaxPicturePixels = 16LL * 1024 * 1024;
  // OpenAsPictureToShow also takes a baseline JPEG of up to this many pixels, decoded reduced to
  // no more than kMaxPicturePixels (PictureCheck): 8192 x 6144, the largest photo of today's
  // 50-megapixel phones, shows in a frame or a preview, and is still refused by OpenAsPicture.
  static constexpr int64_t kMaxPicturePixelsToShow = 48LL * 1024 * 1024;

 private:
  String path_;
};

// How many times the folder listings of FolderItem (Count, Item, Items) read a folder, for
// tests that check a walk over a folder reads it once.
class FolderItemSeam {
 public:
  static int ListingsForTest();
  static void ResetForTest();
};

}  // namespace fw
