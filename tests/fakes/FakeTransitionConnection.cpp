/*
 * Implements fake transitions. Each connection, and each transition it hands out, appends lines to
 * one shared Log, so a test reads the connect, request, invoke, wait and release steps in order.
 * When the log's giveTransitions is false, a request is logged, followed by "none", and yields
 * null.
 */
#include "fakes/FakeTransitionConnection.h"

#include <cmath>

namespace pf {
namespace {
// Rounds to whole seconds, so 0.6 logs as 1 and 0.4 as 0.
std::string Seconds(float s) {
  return std::to_string(static_cast<int>(std::lround(s)));
}

class FakeTransition : public Transition {
 public:
  explicit FakeTransition(std::shared_ptr<FakeTransitionConnection::Log> log) : log_(std::move(log)) {}
  void Invoke(float seconds) override { log_->Note("invoke " + Seconds(seconds)); }
  void Wait(float seconds) override { log_->Note("wait " + Seconds(seconds)); }
  void Release() override { log_->Note("release"); }

 private:
  std::shared_ptr<FakeTransitionConnection::Log> log_;
};

std::string Flag(bool b) {
  return b ? "true" : "false";
}
}  // namespace

FakeTransitionConnection::FakeTransitionConnection(std::shared_ptr<Log> log) : log_(std::move(log)) {
  log_->Note("connect");
}

std::unique_ptr<Transition> FakeTransitionConnection::NewTransition(const TransitionRequest& r) {
  // The request line lists the type, the option, the two flags as true or false, and whether a
  // window was given.
  log_->Note("request " + std::to_string(r.TransitionType) + " " + std::to_string(r.TransitionOption) + " " +
             Flag(r.HasBackGround) + " " + Flag(r.HasBackColor) + " " +
             (r.Win == nullptr ? "nil" : "window"));
  if (!log_->giveTransitions) {
    log_->Note("none");
    return nullptr;
  }
  return std::make_unique<FakeTransition>(log_);
}

void FakeTransitionConnection::InstallInto(const std::shared_ptr<Log>& log) {
  InstallFactory([log] { return std::make_unique<FakeTransitionConnection>(log); });
}

}  // namespace pf
