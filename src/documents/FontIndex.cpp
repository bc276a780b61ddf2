#include "documents/FontIndex.h"

#include <unordered_map>
#include <vector>

#include "framework/Fonts.h"
#include "framework/Text.h"

namespace pd {
namespace {

// The font list does not change during a run (fw::Font reads it once), so neither does this.
struct Table {
  std::unordered_map<fw::String, int> byName;
  std::vector<fw::String> names;

  Table() {
    const int count = fw::FontCount();
    for (int i = 0; i < count; ++i) {
      names.push_back(fw::Font(i));
      byName[names.back()] = i;  // the last of equal names, as a walk over the list would end
    }
  }
};

const Table& Fonts() {
  static const Table table;
  return table;
}

}  // namespace

int FontIndex::Of(const fw::String& family) {
  const Table& table = Fonts();
  if (auto it = table.byName.find(family); it != table.byName.end()) return it->second;
  for (int i = static_cast<int>(table.names.size()) - 1; i >= 0; --i) {
    if (fw::TextEquals(table.names[static_cast<size_t>(i)], family)) return i;
  }
  return -1;
}

}  // namespace pd
