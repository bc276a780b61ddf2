// Transitions for tests. Every connection made by the factory writes into one shared log:
// "connect", "request 6 1 false false nil", "invoke 1", "wait 1", "release", or "none" when
// the connection was told to give no transition. Test code may add its own lines (the
// windows it sees change) with Note.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/screen/TransitionConnection.h"

namespace pf {

class FakeTransitionConnection : public TransitionConnection {
 public:
  struct Log {
    std::vector<std::string> lines;
    bool giveTransitions = true;
    void Note(const std::string& line) { lines.push_back(line); }
  };

  explicit FakeTransitionConnection(std::shared_ptr<Log> log);
  std::unique_ptr<Transition> NewTransition(const TransitionRequest& request) override;

  // Installs a factory of fake connections writing into `log`.
  static void InstallInto(const std::shared_ptr<Log>& log);

 private:
  std::shared_ptr<Log> log_;
};

}  // namespace pf
