// A home folder of its own for a bench run: a new folder in the temporary folder with the
// configuration, data, cache, state, runtime and Documents folders inside, removed with
// everything in it when the object goes. A bench uses it for itself (UseInThisProcess) and
// gives it to every program it starts (Environment), so that no run reads or writes the
// user's own folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench_support {

class PrivateHome {
 public:
  // Makes <temporary folder>/<prefix>.XXXXXX; aborts the bench when it cannot.
  explicit PrivateHome(const std::string& prefix);
  ~PrivateHome();
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path ConfigFolder() const { return root_ / ".config"; }
  std::filesystem::path DocumentsFolder() const { return root_ / "Documents"; }

  // "NAME=value" for HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and XDG_STATE_HOME,
  // for a program the bench starts. The program keeps the session's XDG_RUNTIME_DIR (sockets,
  // not files of the user), where it finds the sound server it would use on a child's desk.
  std::vector<std::string> Environment() const;
  // Sets those variables in this process, and also XDG_RUNTIME_DIR (the bench runs offscreen
  // and needs no service of the session) and XDG_DOCUMENTS_DIR to folders of this home.
  void UseInThisProcess() const;
  // Writes `text` to the file `name` in the configuration folder; false when it could not.
  bool WriteConfigFile(const std::string& name, const std::string& text) const;
  // Writes `bytes` to `path`, a file of this home, making its folders first; ends the bench
  // with a message when it cannot.
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace bench_support
