/*
 * Creates a unique folder tree under the temporary folder with mkdtemp, points environment
 * variables at it for this process or its children, writes files into it, and deletes it all in
 * the destructor.
 */
#include "support/PrivateHome.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace bench_support {

PrivateHome::PrivateHome(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + ".XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in the buffer in place, so root_ gets the real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "cannot make a private home in %s\n", fs::temp_directory_path().c_str());
    std::abort();
  }
  root_ = pattern;
  for (const char* sub : {".config", ".local/share", ".local/state", ".cache", "runtime", "Documents"})
    fs::create_directories(root_ / sub);
  // The runtime folder gets owner-only access, replacing whatever mode create_directories gave it.
  fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
}

PrivateHome::~PrivateHome() {
  std::error_code ignored;
  // Errors are ignored so the destructor never throws; a partial removal leaves files behind.
  fs::remove_all(root_, ignored);
}

std::vector<std::string> PrivateHome::Environment() const {
  return {"HOME=" + root_.string(), "XDG_CONFIG_HOME=" + (root_ / ".config").string(),
          "XDG_DATA_HOME=" + (root_ / ".local/share").string(), "XDG_CACHE_HOME=" + (root_ / ".cache").string(),
          "XDG_STATE_HOME=" + (root_ / ".local/state").string()};
}

void PrivateHome::UseInThisProcess() const {
  for (const std::string& kv : Environment()) {
    const size_t eq = kv.find('=');
    // Splits at the first '=', so a value containing '=' is kept whole; existing values are
    // overwritten.
    setenv(kv.substr(0, eq).c_str(), kv.c_str() + eq + 1, 1);
  }
  setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", DocumentsFolder().c_str(), 1);
}

bool PrivateHome::WriteConfigFile(const std::string& name, const std::string& text) const {
  std::ofstream out(ConfigFolder() / name, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

void PrivateHome::WriteFile(const fs::path& path, const std::string& bytes) const {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace bench_support
