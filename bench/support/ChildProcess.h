// A process a bench starts: the program under measurement, a plain comparison window, a
// server, or a tool such as xdotool. It is stopped by its own process id (never by name) and
// waited for, at the latest when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench_support {

struct ChildOptions {
  bool searchPath = false;     // argv[0] is a name looked up in PATH (a tool), not a file path
  bool discardOutput = false;  // the child's stdout and stderr go to /dev/null
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // Stop()
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `argv` with this process's environment, in which each "NAME=value" of `extraEnv`
  // replaces the inherited variable of that name (with both, the child would read the first:
  // the real HOME, say, and make folders in the user's home). False when it could not start.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
             ChildOptions options = {});
  // Starts `argv` as Start does and waits for its end: its wait status, -1 when it did not start.
  static int Run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                 ChildOptions options = {});

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Sends SIGTERM and waits for the end. Nothing when it never started or has been waited for.
  void Stop();
  // Waits for the end; its wait status, -1 when it never started or has been waited for.
  int Wait();

 private:
  pid_t pid_ = -1;
};

}  // namespace bench_support
