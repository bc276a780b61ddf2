/*
 * Spawns a child with posix_spawn and tracks it only by its pid: Start fills pid_, Wait reaps the
 * child and sets pid_ back to -1, and Stop and the destructor send SIGTERM and then reap.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace bench_support {

ChildProcess::~ChildProcess() {
  Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                         ChildOptions options) {
  if (Started() || argv.empty()) return false;
  // A name is the text before the first '='; a string with no '=' counts whole as its name.
  auto nameOf = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string kv(*e);
    bool replaced = false;
    // Drops every inherited variable that an extra one names, and the extras are appended after,
    // so each name appears once when the extras are distinct.
    for (const std::string& extra : extraEnv) replaced |= nameOf(extra) == nameOf(kv);
    if (!replaced) env.push_back(kv);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp, args;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  // Copied because the spawn calls take non-const char*; env, a, envp and args must all outlive
  // the spawn call.
  std::vector<std::string> a = argv;
  for (auto& s : a) args.push_back(s.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.discardOutput) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  const int rc = options.searchPath ? posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data())
                                    : posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0 || pid <= 0) return false;
  pid_ = pid;
  return true;
}

int ChildProcess::Run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                      ChildOptions options) {
  ChildProcess child;
  if (!child.Start(argv, extraEnv, options)) return -1;
  return child.Wait();
}

void ChildProcess::Stop() {
  if (!Started()) return;
  kill(pid_, SIGTERM);
  Wait();
}

int ChildProcess::Wait() {
  if (!Started()) return -1;
  int status = 0;
  pid_t done = -1;
  do {
    done = waitpid(pid_, &status, 0);
  } while (done < 0 && errno == EINTR);
  // Cleared even when waitpid fails, so a second Wait or Stop returns at once.
  pid_ = -1;
  return done > 0 ? status : -1;
}

}  // namespace bench_support
