// A version query for tests: answers a set packed version, or failure, and counts the calls.
#pragma once

#include "platform/session/OSVersionQuery.h"

namespace pf {

class FakeOSVersionQuery : public OSVersionQuery {
 public:
  FakeOSVersionQuery() = default;  // answers failure
  explicit FakeOSVersionQuery(int32_t version) : succeeds_(true), version_(version) {}

  void AnswerVersion(int32_t version) {
    succeeds_ = true;
    version_ = version;
  }
  void AnswerFailure() { succeeds_ = false; }

  bool Query(int32_t& response) override;

  int Calls() const { return calls_; }

 private:
  bool succeeds_ = false;
  int32_t version_ = 0;
  int calls_ = 0;
};

}  // namespace pf
