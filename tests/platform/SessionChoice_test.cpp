// How the program tells a Wayland session from an X11 one (LinuxSessionKind) and the toolkit
// platform it chooses on one before the toolkit starts (DisplayConnection::ChooseX11Platform):
// X11 through XWayland, unless the user set a platform himself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/DisplayConnection.h"
#include "platform/LinuxSessionKind.h"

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

TEST(SessionKind, TheX11PlatformIsChosenUnlessTheUserChoseOne) {
  struct Case {
    std::optional<std::string> before;
    std::string after;
  };
  // An empty one the toolkit takes for none.
  const Case cases[] = {
      {std::nullopt, "xcb"},        {"", "xcb"}, {"wayland", "wayland"}, {"offscreen", "offscreen"},
      {"xcb:nograb", "xcb:nograb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("QT_QPA_PLATFORM=" + c.before.value_or("(unset)"));
    ScopedEnvironment env({{"QT_QPA_PLATFORM", c.before}});
    pf::DisplayConnection::ChooseX11Platform();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), c.after);
  }
}

}  // namespace
