/*
 * Implements the fake resource fork. Each request is logged as text before the dropped-id check,
 * so the load counts include requests that were answered with null. Answers are freshly made
 * pictures or cursors.
 */
#include "fakes/FakeResourceFork.h"

#include <QImage>
#include <algorithm>

#include "framework/PictureImpl.h"

namespace pf {

FakeResourceFork::FakeResourceFork(int width, int height) : width_(width), height_(height) {}

fw::Color FakeResourceFork::ColorFor(int id) {
  // Puts the id's two low bytes into red and green, with blue fixed. For example, id 276 (0x114)
  // gives red 1 and green 0x14, and ids above 65535 repeat earlier colours.
  return fw::Color((id >> 8) & 0xff, id & 0xff, 0x5a);
}

fw::PicturePtr FakeResourceFork::GetPicture(int id) {
  calls_.push_back("GetPicture " + std::to_string(id));
  if (droppedPictures_.count(id) != 0) return nullptr;
  fw::PicturePtr pic = fw::Picture::New(width_, height_);
  const fw::Color c = ColorFor(id);
  fw::PictureImage(*pic).fill(QColor(c.r, c.g, c.b));
  return pic;
}

fw::MouseCursorPtr FakeResourceFork::getCursor(int id) {
  calls_.push_back("getCursor " + std::to_string(id));
  if (droppedCursors_.count(id) != 0) return nullptr;
  return fw::MouseCursor::FromPicture(fw::Picture::New(16, 16), nullptr, id % 16, 0);
}

int FakeResourceFork::PictureLoads(int id) const {
  const std::string call = "GetPicture " + std::to_string(id);
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

int FakeResourceFork::CursorLoads(int id) const {
  const std::string call = "getCursor " + std::to_string(id);
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace pf
