/*
 * Answers every version query with failure and a zeroed response.
 */
#include "platform/session/LinuxOSVersionQuery.h"

namespace pf {

bool LinuxOSVersionQuery::Query(int32_t& response) {
  response = 0;
  return false;
}

}  // namespace pf
