// Dock commands for tests: records every command text, runs nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/lock/DockShell.h"

namespace pf {

class FakeDockShell : public DockShell {
 public:
  void Execute(const std::string& command) override { commands_.push_back(command); }
  const std::vector<std::string>& Commands() const { return commands_; }

 private:
  std::vector<std::string> commands_;
};

}  // namespace pf
