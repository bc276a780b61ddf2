/*
 * Runs a private dictd on a loopback port for tests. Start writes the entries in dictfmt's -j
 * source form into a fresh folder under /tmp, builds words.dict and words.index with dictfmt, and
 * writes a config that listens on and allows only 127.0.0.1. It then starts dictd in the
 * foreground and polls until the port accepts connections. Stop is also called first by Start and
 * by the destructor; it ends the daemon with SIGTERM, then SIGKILL, and removes the folder, so
 * each Start begins clean.
 */
#include "support/DictdServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/LoopbackPort.h"
#include "support/ProgramPath.h"

extern char** environ;

namespace testing_support {
namespace {

// Runs a program with stdin from `input` (or /dev/null) and its output thrown away.
pid_t Spawn(std::vector<std::string> args, const std::string& input = "/dev/null") {
  // argv points into `args`, which is taken by value, so the pointers stay valid through the
  // posix_spawn call.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // argv[0] is used as the path itself, with no PATH search.
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// With WNOHANG this never blocks: it is true only when the child has ended, and that child is
// reaped by the same call.
bool Exited(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == pid;
}

// Blocks until the child ends; gives -1 when the wait fails or the child died by a signal,
// otherwise its exit code.
int WaitStatus(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string DictdServer::DictdPath() {
  return FindProgram("dictd");
}

std::string DictdServer::DictfmtPath() {
  return FindProgram("dictfmt");
}

DictdServer::~DictdServer() {
  Stop();
}

bool DictdServer::Start(const std::vector<Entry>& entries) {
  Stop();
  const std::string dictd = DictdPath();
  const std::string dictfmt = DictfmtPath();
  if (dictd.empty() || dictfmt.empty()) {
    problem_ = "dictd or dictfmt is not installed";
    return false;
  }
  char pattern[] = "/tmp/pippadoon-dictd-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    problem_ = "no temporary folder";
    return false;
  }
  dir_ = pattern;
  ::chmod(dir_.c_str(), 0755);

  // dictfmt's "-j" form: ":headword:definition", further definition lines below it.
  const std::string source = dir_ + "/words.txt";
  {
    std::ofstream out(source, std::ios::binary);
    // Each entry becomes one line, e.g. {"cat", "a pet"} gives ":cat:a pet".
    for (const auto& [word, definition] : entries) out << ':' << word << ':' << definition << '\n';
  }
  pid_t fmt = Spawn({dictfmt, "-j", "--utf8", "--allchars", "--columns", "0", "-s", "Test words", "--quiet",
                     dir_ + "/words"},
                    source);
  // fmt <= 0 covers a failed spawn, for which Spawn returns -1.
  if (fmt <= 0 || WaitStatus(fmt) != 0) {
    problem_ = "dictfmt failed";
    return false;
  }
  ::chmod((dir_ + "/words.dict").c_str(), 0644);
  ::chmod((dir_ + "/words.index").c_str(), 0644);

  const std::string config = dir_ + "/dictd.conf";
  {
    std::ofstream out(config);
    out << "global {\n  listen_to 127.0.0.1\n}\n"
        << "access {\n  allow 127.0.0.1\n}\n"
        << "database words {\n  data \"" << dir_ << "/words.dict\"\n  index \"" << dir_ << "/words.index\"\n}\n";
  }
  ::chmod(config.c_str(), 0644);

  // Another process may take the free port first: then dictd exits and the next port is tried.
  for (int attempt = 0; attempt < 5; ++attempt) {
    port_ = FreeLoopbackPort();
    // No free port was found, so no further attempt is made.
    if (port_ <= 0) break;
    pid_ = Spawn({dictd, "--config", config, "--port", std::to_string(port_), "--pid-file", dir_ + "/dictd.pid",
                  "-d", "nodetach"});
    if (pid_ <= 0) break;
    // Polls every 20 ms for up to 10 s, that is 500 checks, before giving up on this port.
    for (int waited = 0; waited < 10000; waited += 20) {
      // An early exit ends this attempt; pid_ is cleared so the kill below is skipped.
      if (Exited(pid_)) {
        pid_ = -1;
        break;
      }
      if (AcceptsConnections(port_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The daemon still runs but never accepted a connection: it is killed and reaped before the
    // next attempt.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      WaitStatus(pid_);
      pid_ = -1;
    }
  }
  problem_ = "dictd did not start";
  // Stop also removes the folder made for this failed start.
  Stop();
  return false;
}

void DictdServer::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    bool gone = false;
    // SIGTERM gets up to 2 s, checked every 10 ms, before SIGKILL follows.
    for (int waited = 0; waited < 2000 && !gone; waited += 10) {
      gone = Exited(pid_);
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!gone) {
      ::kill(pid_, SIGKILL);
      WaitStatus(pid_);
    }
    pid_ = -1;
  }
  if (!dir_.empty()) {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing, which matters because the
    // destructor calls Stop.
    std::filesystem::remove_all(dir_, ec);
    dir_.clear();
  }
}

}  // namespace testing_support
