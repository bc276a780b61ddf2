// One run of a program for end-to-end tests that look at how it ends: its environment is the
// test's with some variables set or removed, its stderr goes to a file the test reads, and
// the test waits for its exit (a condition, with a time limit). The process is stopped by its
// own id when the object goes.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ProgramRun {
 public:
  // A variable whose value is this is removed from the environment.
  static constexpr const char* kUnset = "\x01unset";

  ProgramRun() = default;
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Starts `program` with `args`; stderr goes to `stderrPath`. False when it could not start.
  bool Start(const std::string& program, const std::vector<std::string>& args,
             const std::map<std::string, std::string>& env, const std::string& stderrPath);

  pid_t Pid() const { return pid_; }
  bool Running();
  // Waits until the program has exited, up to `timeoutMs`; its wait status, or nothing when it
  // still runs.
  std::optional<int> WaitForExit(int timeoutMs);
  // Waits until its stderr holds `text`, up to `timeoutMs` (or until it exits without it).
  bool WaitForStderr(const std::string& text, int timeoutMs);
  std::string Stderr() const;
  void Signal(int sig);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string stderrPath_;
};

}  // namespace testing_support
