// How the program tells a Wayland session from an X11 one (LinuxSessionKind) and the toolkit
// platform it starts on (ToolkitArguments): X11 (through XWayland on a Wayland session) unless the
// user chose a platform himself, chosen by an argument so the environment the programs it starts
// inherit stays as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/LinuxSessionKind.h"
#include "platform/session/ToolkitArguments.h"

namespace {

// Sets (or, with nothing, removes) environment variables for one case and restores them after.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SessionKind, WaylandWhenTheSessionNamesACompositorOrSaysSo) {
  struct Case {
    std::optional<std::string> waylandDisplay;
    std::optional<std::string> sessionType;
    bool wayland;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, false},
      {std::nullopt, "x11", false},
      {std::nullopt, "tty", false},
      {"", "x11", false},  // an empty socket name names no compositor
      {"", "", false},
      {std::nullopt, "wayland", true},
      {"", "wayland", true},
      {"wayland-0", std::nullopt, true},
      {"wayland-0", "x11", true},  // a compositor runs, whatever the login manager wrote
      {std::nullopt, "Wayland", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("WAYLAND_DISPLAY=") + c.waylandDisplay.value_or("(unset)") +
                 " XDG_SESSION_TYPE=" + c.sessionType.value_or("(unset)"));
    ScopedEnvironment env({{"WAYLAND_DISPLAY", c.waylandDisplay}, {"XDG_SESSION_TYPE", c.sessionType}});
    EXPECT_EQ(pf::LinuxSessionKind().Wayland(), c.wayland);
  }
}

TEST(SessionKind, TheX11PlatformIsChosenByAnArgumentUnlessTheUserChoseOne) {
  struct Case {
    std::vector<std::string> args;      // the program's command line
    std::optional<std::string> variable;  // QT_QPA_PLATFORM
    std::vector<std::string> toolkitArgs;  // what the toolkit gets
    std::string platform;
    bool x11;
  };
  const std::vector<std::string> chosen{"pippadoon", "-platform", "xcb"};
  const Case cases[] = {
      {{"pippadoon"}, std::nullopt, chosen, "xcb", true},
      {{"pippadoon"}, "", chosen, "xcb", true},  // the toolkit takes an empty one for none
      {{"pippadoon"}, "xcb", {"pippadoon"}, "xcb", true},
      {{"pippadoon"}, "xcb:nograb", {"pippadoon"}, "xcb:nograb", true},
      {{"pippadoon"}, "wayland", {"pippadoon"}, "wayland", false},
      {{"pippadoon"}, "wayland;xcb", {"pippadoon"}, "wayland;xcb", false},  // tried in turn
      {{"pippadoon"}, "xcb;wayland", {"pippadoon"}, "xcb;wayland", true},
      {{"pippadoon"}, "offscreen", {"pippadoon"}, "offscreen", false},
      {{"pippadoon", "-platform", "wayland"}, std::nullopt, {"pippadoon", "-platform", "wayland"}, "wayland", false},
      {{"pippadoon", "--platform", "offscreen"}, "xcb", {"pippadoon", "--platform", "offscreen"}, "offscreen", false},
      {{"pippadoon", "-platform", "xcb"}, "wayland", {"pippadoon", "-platform", "xcb"}, "xcb", true},
      // A -platform without a name is no choice; other arguments stay where they were.
      {{"pippadoon", "-platform"}, std::nullopt, {"pippadoon", "-platform", "xcb", "-platform"}, "xcb", true},
      {{"pippadoon", "-reverse"}, std::nullopt, {"pippadoon", "-platform", "xcb", "-reverse"}, "xcb", true},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line + "with QT_QPA_PLATFORM=" + c.variable.value_or("(unset)"));
    ScopedEnvironment env({{"QT_QPA_PLATFORM", c.variable}});
    std::vector<std::string> words = c.args;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pf::ToolkitArguments toolkit(static_cast<int>(c.args.size()), argv.data(), std::getenv("QT_QPA_PLATFORM"));

    std::vector<std::string> got;
    for (int i = 0; i < toolkit.Argc(); ++i) got.emplace_back(toolkit.Argv()[i]);
    EXPECT_EQ(got, c.toolkitArgs);
    EXPECT_EQ(toolkit.Argv()[toolkit.Argc()], nullptr);
    EXPECT_EQ(toolkit.Platform(), c.platform);
    EXPECT_EQ(toolkit.X11(), c.x11);
    // The environment the programs the desktop starts inherit is the session's.
    const char* after = std::getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt, c.variable);
  }
}

}  // namespace
