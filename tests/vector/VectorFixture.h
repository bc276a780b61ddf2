// Small helpers for the vector tests: a shape list built from (kind, point list, data) triples
// that counts its renders.
#pragma once

#include <string>
#include <vector>

#include "vector/ShapeList.h"

namespace vectortest {

struct Made {
  int kind;
  std::string coord;
  std::string data;
};

// A shape list with the given shapes (black, pen 1, unfilled) whose renders are counted.
class CountingList : public pd::ShapeList {
 public:
  explicit CountingList(const std::vector<Made>& shapes = {}) {
    for (const Made& m : shapes) {
      pd::ShapeRecord r;
      r.Type = m.kind;
      r.Coord = m.coord;
      r.data = m.data;
      r.Bord = 1;
      Append(r);
    }
    SetRenderer([this] { ++renders; });
  }
  int renders = 0;
};

}  // namespace vectortest
