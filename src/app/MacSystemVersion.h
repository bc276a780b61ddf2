// The running system's version as three numbers, read once from the system's version query.
// Start-up uses it for one decision: the screen transitions are used only on version 10.4.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace pf {
class OSVersionQuery;
}

namespace pd {

class MacSystemVersion {
 public:
  int32_t First = 0;   // major version, e.g. 10
  int32_t Second = 0;  // minor version, 0 to 15
  int32_t Third = 0;   // patch level, 0 to 15
  bool valid = false;  // the system answered the query

  // Asks the system's own query (on Linux it never answers, so `valid` stays false).
  MacSystemVersion();
  // Asks `query`; tests pass a fake.
  explicit MacSystemVersion(pf::OSVersionQuery& query);
  // Tests: from now on the system's own query is `query` (nil: the real one again).
  static void SetQueryForTest(pf::OSVersionQuery* query);

  // "Mac OS X 10.4.9" (First 10 or more), "Mac OS 9.2.2" (below 10); "" when not valid.
  fw::String Name() const;

 private:
  void Decode(pf::OSVersionQuery& query);
};

}  // namespace pd
