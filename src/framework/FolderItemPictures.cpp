// FolderItem's picture files, read and written by PictureFile.
#include "framework/FolderItem.h"

#include <utility>

#include "framework/PictureFile.h"

namespace fw {

PicturePtr FolderItem::OpenAsPicture() const {
  // Refused before reading: what is no file, and files too large to be a child's picture.
  if (!Exists() || Directory() || Length() > kMaxPictureFileBytes) return nullptr;
  return PictureFile::Read(path_);
}

PicturePtr FolderItem::OpenAsPictureToShow(int width, int height) const {
  if (!Exists() || Directory() || Length() > kMaxPictureFileBytes) return nullptr;
  return PictureFile::ReadToShow(path_, width, height);
}

PictureAhead FolderItem::StartOpeningAsPictureToShow(int width, int height, std::function<void()> whenRead) const {
  if (!Exists() || Directory() || Length() > kMaxPictureFileBytes) return PictureAhead();
  return PictureFile::ReadToShowAhead(path_, width, height, std::move(whenRead));
}

PictureAhead FolderItem::StartOpeningAsPicture(std::function<void()> whenRead) const {
  if (!Exists() || Directory() || Length() > kMaxPictureFileBytes) return PictureAhead();
  return PictureFile::ReadAhead(path_, std::move(whenRead));
}

bool FolderItem::DeclaresTooManyPixelsToOpen() const {
  return PictureFile::DeclaresMoreThanReadTakes(path_);
}

bool FolderItem::SaveAsJPEG(const PicturePtr& pic, int quality) const {
  if (pic == nullptr) return false;
  return PictureFile::WriteJPEG(pic, path_, quality);
}

}  // namespace fw
