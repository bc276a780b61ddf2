// Starts the program.
#include <cstdio>

#include "EntrySequence.h"
#include "framework/Runtime.h"
#include "platform/DisplayConnection.h"

int main(int argc, char** argv) {
  // Without a display the toolkit would abort in its own start-up: one line and status 1.
  const std::string problem = pf::DisplayConnection::ProblemBeforeStart();
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  fw::Runtime runtime(argc, argv);
  pf::DisplayConnection::EndProbe();
  pf::DisplayConnection::ExitOnLoss();
  return pd::EntrySequence::Run();
}
