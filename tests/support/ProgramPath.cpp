/*
 * Looks for an executable of the given name in PATH's directories in order, then in /usr/sbin and
 * /usr/bin, and returns the first match.
 */
#include "support/ProgramPath.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace testing_support {

std::string FindProgram(const std::string& name) {
  std::vector<std::string> dirs;
  if (const char* path = ::getenv("PATH")) {
    std::string p = path;
    size_t start = 0;
    for (;;) {
      size_t colon = p.find(':', start);
      // Splitting keeps empty entries, such as those from "a::b" or a trailing colon; they are
      // skipped below rather than read as the current directory.
      dirs.push_back(p.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  dirs.push_back("/usr/sbin");
  dirs.push_back("/usr/bin");
  for (const auto& dir : dirs) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace testing_support
