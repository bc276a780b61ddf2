// Starts the program.
#include <cstdio>

#include "EntrySequence.h"
#include "framework/Runtime.h"
#include "platform/DisplayConnection.h"
#include "platform/LinuxSessionKind.h"
#include "platform/X11KeyState.h"

int main(int argc, char** argv) {
  // The lock is an X11 lock: on a Wayland session the program runs through XWayland (the
  // toolkit would otherwise make Wayland windows, which nothing of the lock reaches).
  if (pf::LinuxSessionKind().Wayland()) pf::DisplayConnection::ChooseX11Platform();
  // Without a display the toolkit would abort in its own start-up: one line and status 1.
  const std::string problem = pf::DisplayConnection::ProblemBeforeStart();
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  fw::Runtime runtime(argc, argv);
  pf::DisplayConnection::EndProbe();
  pf::DisplayConnection::ExitOnLoss();
  // A held key stays held while the focus moves between the desk's windows.
  pf::X11KeyState::Install();
  return pd::EntrySequence::Run();
}
