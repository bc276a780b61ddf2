/*
 * Starts one program with posix_spawnp and tracks it by its process id. Start builds the
 * environment and argument arrays and sends stdin and stdout to /dev/null and stderr to a file.
 * Running reaps the child with a non-blocking waitpid and keeps the status. WaitForExit and
 * WaitForStderr poll every 20 ms, and the destructor kills a child not yet reaped. Once status_ is
 * set, Running returns false without calling waitpid, so the id is not used after the child is
 * reaped.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {
void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
}  // namespace

ProgramRun::~ProgramRun() {
  // SIGKILL cannot be caught, and the wait that follows reaps the child.
  if (pid_ > 0 && Running()) {
    ::kill(pid_, SIGKILL);
    WaitForExit(5000);
  }
}

bool ProgramRun::Start(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env, const std::string& stderrPath) {
  // The test's environment is copied into a map so that `env` can override entries or remove them
  // with kUnset; entries without '=' are dropped.
  std::map<std::string, std::string> all;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string kv(*e);
    auto eq = kv.find('=');
    if (eq != std::string::npos) all[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : env) {
    if (v == kUnset) {
      all.erase(k);
    } else {
      all[k] = v;
    }
  }
  std::vector<std::string> envStrings;
  // The map holds each name once, so a PATH given in `env` replaces the inherited PATH instead of
  // adding a second one.
  for (const auto& [k, v] : all) envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  // envp and argp point into envStrings and argv, which must stay alive until posix_spawnp
  // returns.
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argp;
  for (auto& s : argv) argp.push_back(s.data());
  argp.push_back(nullptr);

  stderrPath_ = stderrPath;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The stderr file is created or emptied, with owner-only permissions (0600), so Stderr reads
  // only this run's output.
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // rc is an error number, not -1 with errno set; when it is nonzero, pid_ and status_ keep their
  // old values.
  const int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  pid_ = pid;
  // Clearing the old status lets the object start another run after an earlier one was reaped.
  status_.reset();
  return true;
}

bool ProgramRun::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

std::optional<int> ProgramRun::WaitForExit(int timeoutMs) {
  // Polling in 20 ms steps can overrun timeoutMs by up to one step; the extra Running call catches
  // an exit during the last sleep.
  for (int waited = 0; Running() && waited < timeoutMs; waited += 20) SleepMs(20);
  Running();
  return status_;
}

bool ProgramRun::WaitForStderr(const std::string& text, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 20) {
    if (Stderr().find(text) != std::string::npos) return true;
    if (!Running()) break;
    SleepMs(20);
  }
  // The check runs once more after the loop, so text written just before the exit or the timeout
  // still counts.
  return Stderr().find(text) != std::string::npos;
}

std::string ProgramRun::Stderr() const {
  // The whole file is read on each call; before Start the path is empty and the result is an empty
  // string.
  std::ifstream in(stderrPath_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProgramRun::Signal(int sig) {
  // Only a process this object started and has not yet reaped: its id cannot be reused.
  if (pid_ > 0 && Running()) ::kill(pid_, sig);
}

}  // namespace testing_support
