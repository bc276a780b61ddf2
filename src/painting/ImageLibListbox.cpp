/*
 * Keeps one entry per picture and one row per entry. A picture added directly is stored as it is.
 * A picture added from a source is fetched by Picture on first use, and Thumbnail fetches it too,
 * so painting a row fetches it. Thumbnail builds a scaled copy once and caches it in the entry, so
 * later paints reuse it.
 */
#include "painting/ImageLibListbox.h"

#include <utility>

namespace pd {

const fw::ClassInfo& ImageLibListbox::Class() {
  // No properties of its own: the pictures are added in code.
  static const fw::ClassInfo info("ImageLibListbox", &fw::Listbox::Class(), {}, {});
  return info;
}

void ImageLibListbox::AddImage(const fw::PicturePtr& picture) {
  imageArray_.push_back(Entry{picture, nullptr, nullptr});
  UpdateView();
}

void ImageLibListbox::AddImageFrom(std::function<fw::PicturePtr()> source) {
  imageArray_.push_back(Entry{nullptr, nullptr, std::move(source)});
  UpdateView();
}

fw::PicturePtr ImageLibListbox::Picture(int row) {
  if (row < 0 || row >= static_cast<int>(imageArray_.size())) return nullptr;
  Entry& entry = imageArray_[static_cast<size_t>(row)];
  // The source is cleared before it runs, so it is called at most once; if it gives nil, the
  // picture stays nil and is not asked for again.
  if (entry.source) {
    auto source = std::move(entry.source);
    entry.source = nullptr;
    entry.picture = source();
  }
  return entry.picture;
}

fw::PicturePtr ImageLibListbox::Thumbnail(int row) {
  if (row < 0 || row >= static_cast<int>(imageArray_.size())) return nullptr;
  const fw::PicturePtr picture = Picture(row);
  Entry& entry = imageArray_[static_cast<size_t>(row)];
  // A thumbnail is made even without a picture, so a missing picture gives a blank thumbnail
  // rather than a retry on every paint. The whole picture is scaled to the square, so a 523 x 450
  // picture is squeezed to 128 x 128.
  if (entry.thumbnail == nullptr) {
    entry.thumbnail = fw::Picture::New(kThumbnailSize, kThumbnailSize, 32);
    if (picture != nullptr && entry.thumbnail != nullptr) {
      entry.thumbnail->GetGraphics().DrawPicture(picture, 0, 0, kThumbnailSize, kThumbnailSize, 0, 0,
                                                 picture->Width(), picture->Height());
    }
  }
  return entry.thumbnail;
}

void ImageLibListbox::UpdateView() {
  // UpdateView runs right after a push, so the third picture gets tag 2 and totalPics 2.
  const int last = static_cast<int>(imageArray_.size()) - 1;
  AddRow("");
  SetCellTag(LastIndex(), 0, last);
  totalPics = last;
}

void ImageLibListbox::Event_Open() {
  SetDefaultRowHeight(kRowHeight);
  fw::Listbox::Event_Open();
}

bool ImageLibListbox::Event_CellBackgroundPaint(fw::Graphics& g, int row, int /*column*/) {
  if (row < 0 || row >= static_cast<int>(imageArray_.size())) return false;
  const fw::PicturePtr thumbnail = Thumbnail(row);
  // The selected row keeps the list's own selection background.
  if (!Selected(row)) {
    g.ForeColor = fw::Color(56, 56, 56);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  if (thumbnail != nullptr) g.DrawPicture(thumbnail, 26, 13);
  return true;
}

}  // namespace pd
