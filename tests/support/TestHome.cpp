/*
 * Gives the test process a private home: mkdtemp makes a uniquely named folder under the system
 * temp directory. SetUpTestHome adds the XDG folders and points the environment at them, keeping
 * the path for TestHome, and TearDownTestHome removes the folder and clears the path.
 */
#include "support/TestHome.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testing_support {
namespace {
std::string home;

// chmod sets the mode exactly, whatever the umask left; its result is not checked.
void MakeDir(const std::filesystem::path& p, mode_t mode = 0755) {
  std::filesystem::create_directories(p);
  ::chmod(p.c_str(), mode);
}
}  // namespace

const std::string& TestHome() { return home; }

void SetUpTestHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pippadoon-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in the string's own buffer, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a test home");
  home = pattern;
  std::filesystem::path h(home);
  MakeDir(h / ".config");
  MakeDir(h / ".local/share");
  MakeDir(h / ".cache");
  MakeDir(h / "Documents");
  MakeDir(h / "runtime", 0700);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (h / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (h / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (h / ".cache").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", (h / "Documents").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (h / "runtime").c_str(), 1);
}

void TearDownTestHome() {
  // Does nothing when no home was set up, or it was already torn down.
  if (home.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  home.clear();
}

std::string SourceDir() {
  // Falls back to the current folder when the variable is unset.
  const char* s = std::getenv("PIPPADOON_SOURCE_DIR");
  return s != nullptr ? s : ".";
}

std::string BinaryDir() {
  const char* s = std::getenv("PIPPADOON_BINARY_DIR");
  return s != nullptr ? s : ".";
}

}  // namespace testing_support
