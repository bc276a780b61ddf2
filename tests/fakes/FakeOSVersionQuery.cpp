/*
 * Answers the set version, or zero on failure, counting each call.
 */
#include "fakes/FakeOSVersionQuery.h"

namespace pf {

bool FakeOSVersionQuery::Query(int32_t& response) {
  ++calls_;
  response = succeeds_ ? version_ : 0;
  return succeeds_;
}

}  // namespace pf
