// The system's version query: one call that answers whether it succeeded and, when it did,
// the version packed as hexadecimal digits in a 32-bit integer (10.4.9 is 0x1049).
#pragma once

#include <cstdint>

namespace pf {

class OSVersionQuery {
 public:
  virtual ~OSVersionQuery() = default;
  // True when the system answered; `response` then holds the packed version.
  virtual bool Query(int32_t& response) = 0;
};

}  // namespace pf
