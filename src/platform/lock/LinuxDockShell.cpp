/*
 * Tracks the frozen state from the two exact command texts; any other text changes nothing.
 */
#include "platform/lock/LinuxDockShell.h"

namespace pf {

void LinuxDockShell::Execute(const std::string& command) {
  if (command == kFreezeCommand) frozen_ = true;
  if (command == kThawCommand) frozen_ = false;
}

}  // namespace pf
