// The framework runtime: the one toolkit application object of the process. Create it
// first in main() (and in every test program) before any window, picture or timer.
#pragma once

#include <memory>

namespace fw {

class Runtime {
 public:
  // Points fontconfig at the program's font mapping (next to the executable, unless
  // FONTCONFIG_FILE is already set), then starts the toolkit.
  Runtime(int& argc, char** argv);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Instance();
  // Runs the event loop until Quit; returns the exit status.
  int Exec();
  void Quit(int status = 0);
  // Waits until the font list, read on its own thread from the start, is complete. That
  // reading consults the environment, so a caller that changes the environment (tests set
  // TZ and HOME) waits for it first.
  void WaitForFontList();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
