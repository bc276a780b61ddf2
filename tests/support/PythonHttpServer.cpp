/*
 * Runs Python's http.server module as a child process that serves a directory on a free loopback
 * port, and Url builds addresses on that port. Start stops any earlier server, spawns a new one
 * and waits until the port accepts connections. Stop sends SIGTERM, falls back to SIGKILL, and
 * reaps the child either way. The destructor calls Stop.
 */
#include "support/PythonHttpServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/LoopbackPort.h"

extern char** environ;

namespace testing_support {
namespace {
// stdout and stderr go to /dev/null so the server's request log stays out of the test output;
// stdin is left shared.
pid_t SpawnQuiet(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

bool Exited(pid_t pid) {
  int status = 0;
  // Non-blocking: true only once the child has exited, and this call reaps it.
  return ::waitpid(pid, &status, WNOHANG) == pid;
}
}  // namespace

PythonHttpServer::~PythonHttpServer() {
  Stop();
}

bool PythonHttpServer::Start(const std::string& directory) {
  Stop();
  // Another process may take the free port first: then the server exits and the next port
  // is tried.
  for (int attempt = 0; attempt < 5; ++attempt) {
    port_ = FreeLoopbackPort();
    if (port_ <= 0) return false;
    pid_ = SpawnQuiet({"python3", "-m", "http.server", std::to_string(port_), "--bind", "127.0.0.1",
                       "--directory", directory});
    if (pid_ <= 0) return false;
    // The server gets up to 10 s to start listening; if it exits within that time, the port was
    // taken and the outer loop tries a new one.
    for (int waited = 0; waited < 10000; waited += 20) {
      if (Exited(pid_)) {
        pid_ = -1;
        break;
      }
      if (AcceptsConnections(port_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Stop kills a server that is still running but not accepting connections after 10 s; when the
    // server already exited, pid_ is -1 and Stop does nothing.
    Stop();
  }
  return false;
}

void PythonHttpServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // After SIGTERM the server gets up to 2 s to exit before SIGKILL; the blocking waitpid then
  // reaps it.
  for (int waited = 0; waited < 2000; waited += 10) {
    if (Exited(pid_)) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string PythonHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testing_support
