// A real DICT server for tests: Debian's dictd serving a small database that dictfmt builds
// from the given entries, on 127.0.0.1 at a free port, with its own configuration, in its own
// process (not detached), stopped by its process id. Its files live in a temporary folder
// that others may read (dictd started as root drops to its own user), removed on Stop.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class DictdServer {
 public:
  // A headword and its definition text; a headword given twice has two definitions.
  using Entry = std::pair<std::string, std::string>;

  DictdServer() = default;
  ~DictdServer();
  DictdServer(const DictdServer&) = delete;
  DictdServer& operator=(const DictdServer&) = delete;

  // The path of dictd and dictfmt, or "" when one is not installed.
  static std::string DictdPath();
  static std::string DictfmtPath();

  // Builds the database and starts the server; true once it accepts connections. On failure
  // Problem() says why.
  bool Start(const std::vector<Entry>& entries);
  void Stop();
  int Port() const { return port_; }
  const std::string& Problem() const { return problem_; }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
  std::string dir_;
  std::string problem_;
};

}  // namespace testing_support
