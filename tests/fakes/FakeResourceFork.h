// A resource fork for tests: answers every picture and cursor id with a small new object
// unless the test dropped that id, and records every request.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/pictures/ResourceFork.h"

namespace pf {

class FakeResourceFork : public ResourceFork {
 public:
  // Pictures are width x height, filled with ColorFor(id); cursors are 16x16 with their hot
  // spot at (id mod 16, 0).
  explicit FakeResourceFork(int width = 8, int height = 8);

  fw::PicturePtr GetPicture(int id) override;
  fw::MouseCursorPtr getCursor(int id) override;

  // A dropped id answers nil until it is restored.
  void DropPicture(int id) { droppedPictures_.insert(id); }
  void RestorePicture(int id) { droppedPictures_.erase(id); }
  void DropCursor(int id) { droppedCursors_.insert(id); }

  // How often an id was asked for (answered or not).
  int PictureLoads(int id) const;
  int CursorLoads(int id) const;
  // Every request in order: "GetPicture 276", "getCursor 171".
  const std::vector<std::string>& Calls() const { return calls_; }

  // The colour that fills the picture of `id`: different for every id from 0 to 65535.
  static fw::Color ColorFor(int id);

 private:
  int width_;
  int height_;
  std::set<int> droppedPictures_;
  std::set<int> droppedCursors_;
  std::vector<std::string> calls_;
};

}  // namespace pf
