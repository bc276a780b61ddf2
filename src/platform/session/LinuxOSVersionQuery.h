// The version query on Linux. There is no packed version of that kind here, so the query
// never succeeds: everything that depends on a particular old system version stays off.
#pragma once

#include "platform/session/OSVersionQuery.h"

namespace pf {

class LinuxOSVersionQuery : public OSVersionQuery {
 public:
  bool Query(int32_t& response) override;
};

}  // namespace pf
