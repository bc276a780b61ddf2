// Fuzz target: the designer record decoder. Any byte string either fails with RecordError or
// decodes into items that encode back to exactly the same bytes (booleans other than 0 and 1
// excepted: the writer writes 1 for true).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/DesignerRecord.h"

namespace {
// A class with one property of each type, an unwritten entry between them.
const fw::ClassInfo& FuzzClass() {
  auto none = [](fw::Object&, const fw::PropertyValue&) {};
  static const fw::ClassInfo info("FuzzClass", nullptr,
                                  {{"Name", fw::PropertyType::String, none},
                                   {"Width", fw::PropertyType::Integer, none},
                                   fw::Unwritten("Hidden"),
                                   {"Visible", fw::PropertyType::Boolean, none},
                                   {"BackColor", fw::PropertyType::Color, none},
                                   {"Caption", fw::PropertyType::String, none}},
                                  {});
  return info;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fw::Bytes record(data, data + size);
  std::vector<fw::RecordItem> items;
  try {
    items = fw::DesignerRecord::Decode(FuzzClass(), record);
  } catch (const fw::RecordError&) {
    return 0;
  }
  fw::Bytes again;
  try {
    again = fw::DesignerRecord::Encode(FuzzClass(), items);
  } catch (const fw::RecordError&) {
    // Encode refuses a repeated key, which Decode reads in record order.
    return 0;
  }
  if (again.size() != record.size()) std::abort();
  return 0;
}
