// A German locale (decimal comma) for the number parts of the C library, for tests that
// number texts never depend on the locale. The machine may have none installed, so one is
// built into the test home with localedef, run directly (no shell).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestHome.h"

extern char** environ;

namespace testing_support {

// Makes the German locale current for LC_NUMERIC; false when it cannot be had here.
inline bool UseGermanNumbers() {
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) return true;
  const std::string dir = TestHome() + "/locales";
  const std::string target = dir + "/de_DE.UTF-8";
  std::filesystem::create_directories(dir);
  if (!std::filesystem::exists(target)) {
    std::string args[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (rc == 0) ::waitpid(pid, &status, 0);
    // localedef warns about the locale's sources yet writes it (exit status 1).
    if (!std::filesystem::exists(target)) return false;
  }
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

// Back to the C locale's numbers.
inline void UseCNumbers() {
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

}  // namespace testing_support
