#include "app/MacSystemVersion.h"

#include <string>

#include "platform/session/LinuxOSVersionQuery.h"

namespace pd {

namespace {
pf::OSVersionQuery* queryForTest = nullptr;
}  // namespace

MacSystemVersion::MacSystemVersion() {
  if (queryForTest != nullptr) {
    Decode(*queryForTest);
    return;
  }
  pf::LinuxOSVersionQuery query;
  Decode(query);
}

void MacSystemVersion::SetQueryForTest(pf::OSVersionQuery* query) {
  queryForTest = query;
}

MacSystemVersion::MacSystemVersion(pf::OSVersionQuery& query) {
  Decode(query);
}

void MacSystemVersion::Decode(pf::OSVersionQuery& query) {
  int32_t v = 0;
  if (!query.Query(v)) return;
  valid = true;
  // The version is packed as hexadecimal digits: the lowest is the patch level, the next the
  // minor version, and the third and fourth are the units and tens of the major version.
  // Division truncates toward zero, as the packed value was always read.
  Third = v & 15;
  Second = (v / 16) & 15;
  First = ((v / 256) & 15) + 10 * (((v / 256) / 16) & 15);
}

fw::String MacSystemVersion::Name() const {
  if (!valid) return "";
  const fw::String prefix = First >= 10 ? "Mac OS X " : "Mac OS ";
  return prefix + std::to_string(First) + "." + std::to_string(Second) + "." + std::to_string(Third);
}

}  // namespace pd
