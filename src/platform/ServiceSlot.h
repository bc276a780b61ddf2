// Where one platform service keeps its installed implementation. A platform interface knows
// no implementation of its own: the program's start (SystemServices::Install, called by the
// composition root) gives each interface a maker of the system's implementation, and the
// interface makes it on first use, so a service the program never uses costs nothing at start.
// A test installs a fake in its place; installing nil goes back to the system's, made anew.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pf {

// Ends the program with a message naming `service`: its interface was used before any
// implementation was installed (a program or test that skipped SystemServices::Install).
[[noreturn]] void NoImplementationInstalled(const char* service);

template <class T>
class ServiceSlot {
 public:
  using Maker = std::function<std::shared_ptr<T>()>;

  explicit ServiceSlot(const char* service) : service_(service) {}

  // The installed implementation; the system's, made now, when none is.
  T& Get() {
    if (!installed_ && system_) installed_ = system_();
    if (!installed_) NoImplementationInstalled(service_);
    return *installed_;
  }
  // What Get answers from now on; nil goes back to the system's.
  void Install(std::shared_ptr<T> implementation) { installed_ = std::move(implementation); }
  void SetSystemMaker(Maker make) { system_ = std::move(make); }
  // The implementation installed or made so far, nil when none is.
  const std::shared_ptr<T>& Current() const { return installed_; }

 private:
  const char* service_;
  std::shared_ptr<T> installed_;
  Maker system_;
};

}  // namespace pf
