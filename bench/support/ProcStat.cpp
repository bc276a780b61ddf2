/*
 * Reads figures of a running process from /proc; each function returns -1 when its file cannot be
 * read or parsed, except WakeUps, which sums whatever thread files it can read.
 */
#include "support/ProcStat.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bench_support {

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces: the fields are counted after its closing one.
  const auto close = all.rfind(')');
  if (close == std::string::npos || close + 2 > all.size()) return -1;
  std::vector<std::string> fields;
  std::string f;
  // Skips the ") " after the name, so fields[0] is the state; the last field, ending in a newline,
  // is never pushed, which does not matter for indexes 11 and 12.
  for (char ch : all.substr(close + 2)) {
    if (ch == ' ') {
      fields.push_back(f);
      f.clear();
    } else {
      f.push_back(ch);
    }
  }
  // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
  if (fields.size() < 13) return -1;
  // Ticks divided by ticks per second: 250 + 50 ticks at 100 per second give 3.0.
  return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

double MainThreadCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = -1;
  if (!(in >> ns)) return -1;
  return ns / 1e6;
}

long ResidentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    // atol skips the spaces after the 6-character prefix and stops at " kB".
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

long WakeUps(pid_t pid) {
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
  if (error) return -1;
  long sum = 0;
  for (const auto& task : tasks) {
    std::ifstream in(task.path() / "status");
    std::string line;
    while (std::getline(in, line)) {
      // Voluntary switches are summed over all threads; 24 is the length of the prefix.
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sum += std::atol(line.c_str() + 24);
    }
  }
  return sum;
}

double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = -1;
  if (!(in >> load)) return -1;
  return load;
}

}  // namespace bench_support
