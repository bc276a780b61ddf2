#include "framework/ProgramModule.h"

#include <unistd.h>

#include <cstdio>

#include "framework/DynamicLibrary.h"

namespace fw {

std::string ProgramModule::PathBeside(const char* fileName) {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return {};
  const std::string program(buffer, static_cast<size_t>(n));
  // A program file replaced while it runs reads as "<path> (deleted)": its folder is the same.
  const size_t slash = program.rfind('/');
  if (program.front() != '/' || slash == std::string::npos) return {};
  return program.substr(0, slash + 1) + fileName;
}

void* ProgramModule::Factory(const std::string& path, const char* name) {
  // A name without a slash would be searched for along the library path, a relative one
  // relative to the working folder: only an absolute path is taken.
  if (path.empty() || path.front() != '/') return nullptr;
  DynamicLibrary module(path.c_str());
  void* factory = nullptr;
  if (!module.Find(name, factory)) return nullptr;  // a module that opened is closed again
  module.Keep();
  return factory;
}

void* ProgramModule::FactoryBeside(const char* fileName, const char* name, const char* whenMissing) {
  void* factory = Factory(PathBeside(fileName), name);
  if (factory == nullptr) std::fprintf(stderr, "pippadoon: %s\n", whenMissing);
  return factory;
}

}  // namespace fw
