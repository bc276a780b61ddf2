// Network status for tests: answers as told and counts the questions.
#pragma once

#include <string>
#include <utility>

#include "platform/network/NetworkStatus.h"

namespace pf {

class FakeNetworkStatus : public NetworkStatus {
 public:
  FakeNetworkStatus(int pppStatus, std::string localAddress)
      : pppStatus_(pppStatus), localAddress_(std::move(localAddress)) {}
  int PPPStatus() override {
    ++questions_;
    return pppStatus_;
  }
  std::string LocalAddress() override {
    ++questions_;
    return localAddress_;
  }
  int Questions() const { return questions_; }

 private:
  int pppStatus_;
  std::string localAddress_;
  int questions_ = 0;
};

}  // namespace pf
