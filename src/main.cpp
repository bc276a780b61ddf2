// Starts the program.
#include <cstdio>
#include <cstdlib>

#include "EntrySequence.h"
#include "framework/Runtime.h"
#include "platform/session/DisplayConnection.h"
#include "platform/session/ToolkitArguments.h"
#include "platform/session/X11KeyState.h"

int main(int argc, char** argv) {
  // The lock is an X11 lock: the toolkit makes X11 windows (through XWayland on a Wayland
  // session) unless the user chose another platform. Chosen by an argument, so the programs the
  // desktop starts keep the session's environment.
  pf::ToolkitArguments toolkit(argc, argv, std::getenv("QT_QPA_PLATFORM"));
  // Without a display the toolkit would abort in its own start-up: one line and status 1.
  const std::string problem = pf::DisplayConnection::ProblemBeforeStart(toolkit.X11());
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  fw::Runtime runtime(toolkit.Argc(), toolkit.Argv());
  pf::DisplayConnection::EndProbe();
  pf::DisplayConnection::ExitOnLoss();
  // A held key stays held while the focus moves between the desk's windows.
  pf::X11KeyState::Install();
  return pd::EntrySequence::Run();
}
