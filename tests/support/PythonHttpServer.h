// A real HTTP server for tests: Python's http.server serving one folder on 127.0.0.1 at a
// free port, in its own process, stopped by its process id.
#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

class PythonHttpServer {
 public:
  PythonHttpServer() = default;
  ~PythonHttpServer();
  PythonHttpServer(const PythonHttpServer&) = delete;
  PythonHttpServer& operator=(const PythonHttpServer&) = delete;

  // Serves `directory`; true once the server accepts connections.
  bool Start(const std::string& directory);
  void Stop();
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

}  // namespace testing_support
