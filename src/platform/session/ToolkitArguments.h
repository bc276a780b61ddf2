// The command line the toolkit starts with. The lock is an X11 lock: the program's windows must
// be X11 windows (the toolkit's xcb platform), also on a Wayland session, where the toolkit
// would otherwise make Wayland windows that nothing of the lock reaches. So "-platform xcb" is
// added unless the user chose a platform (QT_QPA_PLATFORM, or -platform on the command line).
// The choice is an argument, never a change of the environment: the programs the desktop
// starts (the web browser) inherit the session's environment as it was, and choose their own
// platform.
#pragma once

#include <string>
#include <vector>

namespace pf {

class ToolkitArguments {
 public:
  // `argv` (`argc` words) as main() got it; `platformVariable`: QT_QPA_PLATFORM, nil when unset.
  ToolkitArguments(int argc, char** argv, const char* platformVariable);
  ToolkitArguments(const ToolkitArguments&) = delete;
  ToolkitArguments& operator=(const ToolkitArguments&) = delete;

  // What the toolkit's application object takes; both stay valid while this object lives (the
  // toolkit keeps them, and takes its own arguments out).
  int& Argc() { return argc_; }
  char** Argv() { return argv_.data(); }

  // The platform the toolkit will start on: the user's (the last -platform of the command
  // line, else QT_QPA_PLATFORM), else "xcb".
  const std::string& Platform() const { return platform_; }
  // Whether that makes X11 windows: the platform, or the first of a list of them ("a;b"), is
  // xcb, with or without options ("xcb:nograb").
  bool X11() const;

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::string platform_;
};

}  // namespace pf
