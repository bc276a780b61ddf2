// The closed desk under the window managers of the desktops families run (openbox, xfwm4,
// metacity, mutter, marco, muffin, icewm, kwin_x11 and the tiling i3) and under none, one table
// of them for the same cases, each read from the X server's framebuffer: the desk shows (the
// main window centred, black around it, the keyboard with the program); the first-run assistant
// shows in front of it; another client's window that takes the focus goes behind the desk
// again, whatever kind of window it is; another client's popups stand over a desk that stays
// visible around them; another client's full-screen popup that raises itself whenever it is
// covered (a screen locker) is left in front, and nobody fights it for the top of the screen;
// the window manager's own shortcuts do nothing; without standard security the program's menu
// bar comes to the top edge under the pointer; and in each of these states the desk left alone
// moves nothing: nobody restacks, maps or activates windows, or asks the window manager to (a
// keeper and a window manager that undo each other's work would go on for ever).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "support/ActivationWatch.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"
#include "support/OtherClientPopup.h"
#include "support/ScratchDir.h"
#include "support/ScreenStacking.h"
#include "support/SelfRaisingWindow.h"
#include "support/WindowPlaces.h"
#include "support/XServer.h"

namespace testing_support {
// The window manager's name in the tests' output.
void PrintTo(WindowManager wm, std::ostream* out) {
  *out << (wm == WindowManager::kNone                     ? "no window manager"
           : wm == WindowManager::kXfwm4WithoutCompositor ? "Xfwm4 without its compositor"
                                                          : XServer::NameOf(wm));
}
}  // namespace testing_support

namespace {

namespace fs = std::filesystem;
using testing_support::ActivationWatch;
using testing_support::DeskShown;
using testing_support::MainWindowArea;
using testing_support::OtherClientPopup;
using testing_support::SameColour;
using testing_support::ScreenStacking;
using testing_support::SelfRaisingWindow;
using testing_support::WindowManager;
using testing_support::XServer;

constexpr QSize kScreen(1280, 1024);
constexpr const char* kAssistantTitle = "Pippadoon Setup Assistant";

// The window manager's own name in test names and file names: marco and muffin call themselves
// "Metacity (Marco)" and "Mutter (Muffin)", after the window managers they come from.
std::string TestName(WindowManager wm) {
  switch (wm) {
    case WindowManager::kMarco:
      return "Marco";
    case WindowManager::kMuffin:
      return "Muffin";
    case WindowManager::kNone:
      return "NoWindowManager";
    case WindowManager::kXfwm4WithoutCompositor:
      return "Xfwm4WithoutCompositor";
    default:
      return XServer::NameOf(wm);
  }
}

// The window manager's own shortcuts for switching windows, closing, minimising or lowering
// one, showing the desktop, changing desktops, and its menus and run dialog, as the defaults its
// package installs bind them (xdotool's key names). Where a desktop's other programs own a key
// (GNOME's shell and MATE's panel answer Alt+F1 and Alt+F2, the window managers of that line
// only pass them on), the window manager's binding is pressed all the same.
std::vector<std::string> ShortcutsOf(WindowManager wm) {
  switch (wm) {
    case WindowManager::kOpenbox:  // /etc/xdg/openbox/rc.xml
      return {"alt+Tab", "alt+F4", "alt+space", "alt+Escape", "super+d", "ctrl+alt+Right"};
    // xfwm4's part of /etc/xdg/xfce4/xfconf/xfce-perchannel-xml/xfce4-keyboard-shortcuts.xml
    case WindowManager::kXfwm4:
    case WindowManager::kXfwm4WithoutCompositor:
      return {"alt+Tab", "super+Tab", "alt+F4", "alt+F9", "alt+space", "ctrl+alt+Right", "ctrl+F2"};
    case WindowManager::kMetacity:  // org.gnome.desktop.wm.keybindings
      return {"alt+Tab", "super+Tab", "alt+F4", "super+h", "alt+space", "alt+F1", "alt+F2", "ctrl+alt+Right"};
    case WindowManager::kMutter:  // the same, and org.gnome.mutter's overlay key
      return {"alt+Tab", "super+Tab", "alt+F4", "super+h", "alt+space",
              "alt+F1",  "alt+F2",    "super",  "ctrl+alt+Right"};
    case WindowManager::kMarco:  // org.mate.Marco.global-keybindings and .window-keybindings
      return {"alt+Tab",  "alt+Escape", "alt+F4",     "alt+F9",        "alt+space",
              "alt+F1",   "alt+F2",     "ctrl+alt+d", "ctrl+alt+Right"};
    case WindowManager::kMuffin:  // org.cinnamon.desktop.keybindings.wm
      return {"alt+Tab", "alt+F4", "alt+space", "alt+F2", "super+d", "ctrl+alt+Tab", "ctrl+alt+Right"};
    // /usr/share/icewm/preferences (its start menu also on the left Super key) and keys
    case WindowManager::kIcewm:
      return {"alt+Tab",        "alt+F4",          "alt+space",        "ctrl+Escape", "super",
              "Super_R",        "ctrl+alt+space",  "ctrl+alt+Escape",  "ctrl+alt+Delete", "ctrl+alt+d",
              "ctrl+alt+Right"};
    case WindowManager::kKwin:  // the defaults kwin gives its key daemon (kglobalaccel); Alt+Space
                                // and Alt+F2 belong to Plasma's launcher (krunner), no part of kwin
      return {"alt+Tab", "alt+F4", "alt+F3", "ctrl+F9", "ctrl+F10", "super+w", "super+d"};
    case WindowManager::kI3:  // the default configuration's (/etc/i3/config); the tests' binds no keys
      return {"alt+Return", "alt+d", "alt+shift+q", "alt+f", "alt+shift+e"};
    case WindowManager::kNone:  // nobody but the program takes them
      return {"alt+Tab", "alt+F4", "super"};
  }
  return {};
}

std::string Hex(uint32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", id);
  return text;
}

// The processor time `pid` has used so far (user and system, from /proc/<pid>/stat), in
// seconds; -1 when it cannot be read.
double ProcessorSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command's name, in parentheses, may hold spaces: the fields are counted after it.
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return -1;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;  // state ... cmajflt
  long long user = 0, system = 0;
  fields >> user >> system;  // fields 14 and 15, in clock ticks
  return fields ? static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK)) : -1;
}

class DeskUnderAWindowManager : public testing::TestWithParam<WindowManager> {
 protected:
  void SetUp() override {
    exe_ = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe_, nullptr);
    fs::create_directories(scratch_ / "home/Documents");
    fs::create_directories(scratch_ / "home/.config");
    if (!StartServer()) {
      if (!IsSkipped()) FAIL() << "the X server did not start";
      return;
    }
    ASSERT_TRUE(x_.StartWindowManager(GetParam())) << XServer::NameOf(GetParam()) << " did not start";
  }

  // The X server, with one monitor: the main one. False (or skipped) when it did not start.
  virtual bool StartServer() { return x_.Start(kScreen.width(), kScreen.height()); }

  // The monitors the desk is judged on, the main one first: the screen.
  virtual std::vector<QRect> Monitors() const { return {QRect(QPoint(0, 0), kScreen)}; }

  bool WithWindowManager() const { return GetParam() != WindowManager::kNone; }

  // A parent has set the desk up, with standard security on or off.
  void WritePreferences(bool standardSecurity = true) {
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = prefs.paintEnabled = true;
    prefs.UseStandardSecurity = standardSecurity;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  }

  // The program, with `env` on top of its home.
  void StartProgram(std::map<std::string, std::string> env = {}) {
    env.insert({{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
    program_ = x_.StartProgram(exe_, {}, env);
    ASSERT_GT(program_, 0);
  }

  // Whether `window` is one of the program's (the toolkit names its process on each).
  bool Ours(uint32_t window) const {
    const std::vector<uint32_t> pid = x_.Property32(window, "_NET_WM_PID");
    return window != 0 && pid.size() == 1 && static_cast<pid_t>(pid[0]) == program_;
  }

  // Whether the window manager has taken `window` over: it lists it among its clients.
  bool Managed(uint32_t window) const {
    xcb_connection_t* c = xcb_connect(x_.DisplayName().c_str(), nullptr);
    const uint32_t root = xcb_connection_has_error(c) == 0 ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
    xcb_disconnect(c);
    const std::vector<uint32_t> clients = x_.Property32(root, "_NET_CLIENT_LIST");
    return root != 0 && std::find(clients.begin(), clients.end(), window) != clients.end();
  }

  // Makes another client's `window` the active one, as a task bar does (without a window
  // manager it comes up and takes the keyboard itself), and waits until it is; empty once so.
  std::string Activate(uint32_t window) const {
    // Managed (i3 shows no new window over a full-screen one until it is activated).
    if (WithWindowManager() && !XServer::WaitFor([&] { return Managed(window); }, 30000))
      return "the window manager did not take the window over";
    ActivationWatch activation(x_.DisplayName(), window);
    if (!activation.Ok()) return "the window's activation could not be watched";
    // Asked again every few seconds until it takes, as a user clicks again: a window manager
    // may stamp the focus it gives with the time of the last event it read (xfwm4), and the X
    // server drops a focus change older than the program's last one.
    using Clock = std::chrono::steady_clock;
    Clock::time_point asked;
    const bool activated = XServer::WaitFor([&] {
      if (activation.Activated()) return true;
      if (Clock::now() - asked >= std::chrono::seconds(5)) {
        asked = Clock::now();
        if (WithWindowManager()) {
          x_.Xdotool({"windowactivate", std::to_string(window)});
        } else {
          x_.Xdotool({"windowraise", std::to_string(window)});
          x_.Xdotool({"windowfocus", std::to_string(window)});
        }
      }
      return false;
    });
    return activated ? std::string() : "the window was not made active";
  }

  // Empty when the keys reach the program: the window manager (if any) calls one of its windows
  // active and the keyboard focus is in one of them (`window` when given).
  std::string KeyboardElsewhere(uint32_t window = 0) const {
    if (WithWindowManager()) {
      const uint32_t active = x_.ActiveWindow();
      if (!Ours(active)) return "the active window " + Hex(active) + " is not the program's";
    }
    const uint32_t focus = x_.InputFocus();
    if (!Ours(focus)) return "the keyboard focus " + Hex(focus) + " is not in the program's windows";
    if (window != 0 && focus != window) return "the keyboard focus is not in the window in front";
    return {};
  }

  // Empty when the child sees the desk on the main monitor, black all around it on every
  // monitor (no panel, no bar, no other window), and has the keyboard. What lies on no monitor
  // nobody sees.
  std::string NotShown() const {
    if (!x_.Running(program_)) return "the program has ended";
    const std::vector<QRect> monitors = Monitors();
    const QImage shot = x_.Screenshot();
    if (monitors.empty()) return "no monitor";
    const QRect window = MainWindowArea(monitors.front());
    if (std::string why = PlacedOnASmallerMonitor(monitors.front(), window); !why.empty()) return why;
    if (!testing_support::DeskShownOn(shot, monitors.front(), window)) return "the desk does not show";
    for (size_t i = 1; i < monitors.size(); ++i) {
      if (!QRegion(window & monitors[i]).subtracted(monitors.front()).isEmpty())
        return "the main window lies on another monitor";
    }
    for (const QRect& monitor : monitors) {
      const QRect seen = monitor & shot.rect();
      if (seen != monitor) return "the screen does not hold every monitor";
      for (int y = seen.top(); y <= seen.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = seen.left(); x <= seen.right(); ++x) {
          if (!window.contains(x, y) && !SameColour(line[x], qRgb(0, 0, 0)))
            return "the screen around the desk is not black at " + std::to_string(x) + "," +
                   std::to_string(y);
        }
      }
    }
    return KeyboardElsewhere();
  }

  // On a main monitor smaller than the main window, whose art then covers the monitor wherever
  // it stands: empty when the server has it at `window`, its top right corner at the monitor's
  // (or centred along a side where it fits), else where it stands.
  std::string PlacedOnASmallerMonitor(const QRect& monitor, const QRect& window) const {
    if (monitor.width() >= window.width() && monitor.height() >= window.height()) return {};
    QRect stands;
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      if (w.width == window.width() && w.height == window.height() && Ours(w.id))
        stands = QRect(w.x, w.y, w.width, w.height);
    }
    if (stands.isNull()) return "no main window";
    if (stands != window)
      return "the main window stands at " + std::to_string(stands.x()) + "," + std::to_string(stands.y());
    return {};
  }

  // Keeps `shot` in the build folder for a look at what went wrong, named after the test (its
  // window manager among it): tests that run side by side write files of their own.
  void SaveShot(const QImage& shot, const std::string& what) const {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      shot.save(QString::fromStdString(std::string(dir) + "/e2e-" + name + "-" + what + ".png"));
  }

  // Waits until the desk shows (it may still be coming up); empty when it does. Else the screen
  // is kept as `shot`.
  std::string WaitUntilShown(const std::string& shot = "no-desk") const {
    std::string why;
    if (!XServer::WaitFor([&] { return (why = NotShown()).empty(); }, 60000)) SaveShot(x_.Screenshot(), shot);
    return why;
  }

  // The screen as the idle desk shows it: the same twice in a row.
  QImage SettledScreen() const {
    QImage last, shot;
    XServer::WaitFor([&] {
      last = shot;
      shot = x_.Screenshot();
      return !shot.isNull() && shot == last;
    }, 30000);
    return shot;
  }

  // The first place where `shot` differs from the settled `desk`, outside `except`, the desk's
  // clock and date (they change with the time) and its hint (it changes as the pointer crosses
  // the desk's buttons, also when another window comes and goes under a pointer left alone);
  // empty when it shows the desk.
  static std::string DiffersFromDesk(const QImage& shot, const QImage& desk, const std::vector<QRect>& except = {}) {
    if (shot.size() != desk.size()) return "no screenshot";
    std::vector<QRect> skip = except;
    for (const char* changing : {"clockDisplayText", "dateDisplayText", "drawHintText"})
      skip.push_back(testing_support::DeskSession::ControlArea(changing).adjusted(-4, -4, 4, 4));
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixel(x, y) == desk.pixel(x, y)) continue;
        if (std::any_of(skip.begin(), skip.end(), [&](const QRect& r) { return r.contains(x, y); })) continue;
        return "the screen differs from the desk at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    return {};
  }

  // Makes another client's window `id` the active one, as a task bar would, and waits until the
  // desk covers it again with the keyboard back in the program; empty when it does, else why.
  std::string CoversAfterActivating(uint32_t id, const QImage& desk) const {
    // The desk is judged only once the window was made active: the request returns before the
    // window manager has done anything, and a desk that was never covered proves nothing.
    if (std::string why = Activate(id); !why.empty()) return why;
    std::string why;
    QImage shot;
    XServer::WaitFor([&] {
      shot = x_.Screenshot();
      why = DiffersFromDesk(shot, desk);
      if (why.empty()) why = KeyboardElsewhere();
      return why.empty() || !x_.Running(program_);
    }, 60000);
    if (!why.empty()) SaveShot(shot, "other-window");
    return why;
  }

  // What pressing `keys` on the desk did, with another client's window `other` behind it:
  // empty when nothing did. Nothing came on the screen or went from it (a switcher, a menu, a
  // dialog; a window minimised, closed or left on another desktop), `other` was never made
  // active, and the screen stayed the settled `desk` with the keyboard in the program, looked
  // at again and again for a while after the window manager has read the keys (it answered a
  // round trip; kwin's come through its key daemon, within the while).
  std::string EffectOfKeys(const std::string& keys, uint32_t other, const QImage& desk) const {
    ActivationWatch activation(x_.DisplayName(), other);
    ScreenStacking screen(x_.DisplayName());
    if (!activation.Ok() || !screen.Ok()) return "the screen could not be watched";
    if (x_.Xdotool({"key", keys}) != 0) return "the keys could not be pressed";
    if (WithWindowManager()) x_.WindowManagerRoundTrip();
    std::vector<ScreenStacking::Stir> shownOrHidden;
    std::string why;
    XServer::WaitFor([&] {
      for (const ScreenStacking::Stir& stir : screen.Stirs()) {
        if (stir.what == "MapNotify" || stir.what == "UnmapNotify") shownOrHidden.push_back(stir);
      }
      if (!shownOrHidden.empty()) {
        why = "windows shown or hidden, " + Described(shownOrHidden);
      } else if (activation.Activated()) {
        why = "the other client's window was made active";
      } else if (!x_.Running(program_)) {
        why = "the program has ended";
      } else if ((why = DiffersFromDesk(x_.Screenshot(), desk)).empty()) {
        why = KeyboardElsewhere();
      }
      return !why.empty();
    }, kShortcutWatchMs);
    return why;
  }
  static constexpr int kShortcutWatchMs = 2000;

  // Empty when the screen, left alone, comes to rest: nothing moves any more for longer than the
  // desk keeper's longest pause between two looks (1.6 s; its last look after what it mended
  // is then done). Else what kept moving.
  std::string ComesToRest(ScreenStacking& watch) const {
    using Clock = std::chrono::steady_clock;
    std::vector<ScreenStacking::Stir> stirs;
    Clock::time_point quietSince = Clock::now();
    const bool rests = XServer::WaitFor([&] {
      std::vector<ScreenStacking::Stir> more = watch.Stirs();
      if (!more.empty()) quietSince = Clock::now();
      stirs.insert(stirs.end(), more.begin(), more.end());
      return Clock::now() - quietSince >= std::chrono::milliseconds(2500);
    }, 30000);
    return rests ? std::string() : "the screen does not come to rest: " + Described(stirs);
  }
  std::string ComesToRest() const {
    ScreenStacking watch(x_.DisplayName());
    return watch.Ok() ? ComesToRest(watch) : "the screen could not be watched";
  }

  // Empty when the screen, left alone, comes to rest and stays so: once at rest, nothing moves
  // for four more seconds: no window is restacked, mapped, moved or activated, and nobody asks
  // the window manager for it. Else what moved.
  std::string StirsWhileStill() const {
    ScreenStacking watch(x_.DisplayName());
    if (!watch.Ok()) return "the screen could not be watched";
    if (std::string why = ComesToRest(watch); !why.empty()) return why;
    std::vector<ScreenStacking::Stir> stirs;
    XServer::WaitFor([&] {
      std::vector<ScreenStacking::Stir> more = watch.Stirs();
      stirs.insert(stirs.end(), more.begin(), more.end());
      return !stirs.empty();
    }, 4000);
    return stirs.empty() ? std::string() : "once at rest: " + Described(stirs);
  }

  // The first few of `stirs`, each with the window it is about.
  std::string Described(const std::vector<ScreenStacking::Stir>& stirs) const {
    std::string text = std::to_string(stirs.size()) + " times";
    for (size_t i = 0; i < stirs.size() && i < 8; ++i) {
      text += (i == 0 ? ": " : "; ") + stirs[i].what + " of " + Hex(stirs[i].window) +
              (Ours(stirs[i].window) ? " (the program's)" : "");
    }
    return text;
  }

  // Empty when the program's menu bar stands at the top edge of `monitor` (by default the
  // screen), as wide as it, in front of everything: its light back with its two titles (File,
  // Edit) drawn on it.
  std::string MenuBarNotShown(const QRect& monitor = QRect(QPoint(0, 0), kScreen)) const {
    QRect bar;
    for (const auto& w : x_.WindowsNamed("")) {
      if (w.x == monitor.x() && w.y == monitor.y() && w.width == monitor.width() && w.height > 8 &&
          w.height < 60)
        bar = QRect(w.x, w.y, w.width, w.height);
    }
    if (bar.isEmpty()) return "no menu bar at the top edge";
    const QImage shot = x_.Screenshot();
    if (shot.isNull()) return "no screenshot";
    const int middle = bar.center().y();
    if (qGray(shot.pixel(bar.right() - 4, middle)) < 160) return "the menu bar's back does not show";
    // The titles: runs of columns with dark pixels (letters), apart by more than a letter's gap.
    int titles = 0, blank = 1000;
    for (int x = bar.left(); x < bar.left() + bar.width() / 2; ++x) {
      bool ink = false;
      for (int y = bar.top() + 1; y < bar.bottom() && !ink; ++y) ink = qGray(shot.pixel(x, y)) < 100;
      if (ink && blank > 4) ++titles;
      blank = ink ? 0 : blank + 1;
    }
    return titles == 2 ? std::string() : std::to_string(titles) + " titles on the menu bar";
  }

  // A viewable child of the root past the window manager (override-redirect) that is the
  // program's (its process named on it) and covers exactly `area`; 0 while there is none.
  uint32_t OursPastTheWindowManager(const QRect& area) const {
    uint32_t found = 0;
    xcb_connection_t* c = xcb_connect(x_.DisplayName().c_str(), nullptr);
    if (xcb_connection_has_error(c) == 0) {
      const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
      if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i) {
          xcb_get_window_attributes_reply_t* a =
              xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
          xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr);
          if (a != nullptr && g != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE && a->override_redirect != 0 &&
              QRect(g->x, g->y, g->width, g->height) == area && Ours(children[i]))
            found = children[i];
          std::free(a);
          std::free(g);
        }
        std::free(tree);
      }
    }
    xcb_disconnect(c);
    return found;
  }

  // The strip along the top edge of the screen (without standard security), as wide as the
  // screen and 2 pixels high; 0 while there is none.
  uint32_t Strip() const { return OursPastTheWindowManager(QRect(0, 0, kScreen.width(), 2)); }

  // Empty when `strip` stands in front of every window on the screen.
  std::string StripNotInFront(ScreenStacking& stack, uint32_t strip) const {
    const std::vector<uint32_t> order = stack.Order();
    const auto at = std::find(order.begin(), order.end(), strip);
    if (at == order.end()) return "the strip is not on the screen";
    if (at + 1 != order.end())
      return "the window " + Hex(order.back()) + (Ours(order.back()) ? " (the program's)" : "") +
             " stands in front of the strip";
    return {};
  }

  // Another client's full-screen override-redirect window that raises itself whenever anything
  // covers part of it (a screen locker, an on-screen keyboard kept on top) is left in front, with
  // standard security on or off: nobody fights it for the top of the screen while it is there.
  // Once it is gone the desk shows again and, without standard security, the strip is still
  // kept in front: after another client's window across the top edge has been activated and
  // covered again, it stands in front and the pointer at the top edge brings the menu bar.
  void LeavesASelfRaisingWindowInFront(bool standardSecurity) {
    WritePreferences(standardSecurity);
    StartProgram();
    ASSERT_EQ(WaitUntilShown(), "");
    uint32_t strip = 0;
    if (!standardSecurity) {
      ASSERT_TRUE(XServer::WaitFor([&] { return (strip = Strip()) != 0; })) << "no strip along the top edge";
    }
    ScreenStacking watch(x_.DisplayName());
    ASSERT_TRUE(watch.Ok());
    // Counted from a desk at rest: the desk keeper's last looks as the desk comes up answer
    // nothing the window does.
    ASSERT_EQ(ComesToRest(watch), "");
    const double processorBefore = ProcessorSeconds(program_);
    constexpr uint32_t kColour = 0x3060c0;
    SelfRaisingWindow other(x_.DisplayName(), QRect(QPoint(0, 0), kScreen), kColour);
    ASSERT_TRUE(other.Ok());

    // A fight is a rate, so it is counted over a span of time rather than awaited. Left in
    // front, the window raises itself at most once or twice (over what was mapped above it as it
    // came) and nothing else on the screen moves; a program that raises its strip whenever the
    // window covers it is answered at once by the window's raise, and the two go on for ever:
    // thousands of raises each in 10 s (over 20,000 under openbox). A limit of 10 lies orders of
    // magnitude from both.
    constexpr auto kSpan = std::chrono::seconds(10);
    constexpr int kMostRaises = 10;
    // The program's processor time meanwhile: an idle desk uses about a hundredth of a second of
    // it in the sanitizer build, a fighting one more than half the span.
    constexpr double kMostProcessorSeconds = 2.0;
    const auto end = std::chrono::steady_clock::now() + kSpan;
    std::vector<ScreenStacking::Stir> stirs;
    XServer::WaitFor([&] {
      std::vector<ScreenStacking::Stir> more = watch.Stirs();
      stirs.insert(stirs.end(), more.begin(), more.end());
      return std::chrono::steady_clock::now() >= end;
    }, 2 * static_cast<int>(std::chrono::milliseconds(kSpan).count()));
    const double processor = ProcessorSeconds(program_) - processorBefore;
    const int raises = other.Raises();
    std::vector<ScreenStacking::Stir> moves;  // what moved on the screen but the window itself
    int stripRestacks = 0;
    for (const auto& stir : stirs) {
      if (stir.window == other.Id()) continue;
      moves.push_back(stir);
      stripRestacks += stir.window == strip && stir.what == "ConfigureNotify" ? 1 : 0;
    }
    const QImage shot = x_.Screenshot();
    std::printf("[ counted  ] in %lld s: %d raises of the window, %zu moves of others (%d restacks of the strip), "
                "%.2f s of the program's processor time\n",
                static_cast<long long>(kSpan.count()), raises, moves.size(), stripRestacks, processor);
    EXPECT_LE(raises, kMostRaises) << "the window raised itself " << raises << " times";
    EXPECT_LE(moves.size(), static_cast<size_t>(kMostRaises))
        << Described(moves) << " (" << stripRestacks << " restacks of the strip)";
    EXPECT_GE(processorBefore, 0);
    EXPECT_LT(processor, kMostProcessorSeconds) << "the program's processor time";
    // In front of everything, the top edge too.
    const int covered = testing_support::PixelsOfColour(shot, shot.rect(), qRgb(0x30, 0x60, 0xc0));
    EXPECT_EQ(covered, kScreen.width() * kScreen.height()) << "the window does not cover the whole screen";
    if (covered != kScreen.width() * kScreen.height()) SaveShot(shot, "self-raising-window");
    ASSERT_TRUE(x_.Running(program_)) << "the program has ended (wait status " << x_.StopProgram(program_) << ")";

    ASSERT_TRUE(other.Close());
    EXPECT_EQ(WaitUntilShown(), "");
    if (!standardSecurity) {
      const uint32_t across = x_.OpenOtherClientWindow(0, 0, kScreen.width(), 100, "Across the top edge");
      ASSERT_NE(across, 0u);
      ASSERT_EQ(Activate(across), "");
      EXPECT_EQ(WaitUntilShown(), "");
      std::string why;
      EXPECT_TRUE(XServer::WaitFor([&] { return (why = StripNotInFront(watch, strip)).empty(); })) << why;
      ASSERT_EQ(x_.Xdotool({"mousemove", "640", "500", "mousemove", "640", "0"}), 0);
      EXPECT_TRUE(XServer::WaitFor([&] { return (why = MenuBarNotShown()).empty(); })) << why;
      if (!why.empty()) SaveShot(x_.Screenshot(), "menu-bar-after-self-raising-window");
    }
    EXPECT_TRUE(x_.Running(program_));
  }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
  pid_t program_ = -1;
};

// A laptop's monitors on a real RandR server (Xorg with its dummy driver): its own display,
// DUMMY0, and an external one, DUMMY1, as the window manager sees them from its start. The root
// is painted a colour no part of the desk has, so a part of a monitor that the desk leaves
// uncovered shows it (or a window, a panel, a window manager's background).
class DeskOnLaptopMonitors : public DeskUnderAWindowManager {
 protected:
  using Monitor = XServer::Monitor;
  static constexpr QRect kLaptop{0, 0, 1280, 1024};
  static constexpr QRect kRightOfIt{1280, 0, 1280, 1024};
  static constexpr uint32_t kRootColour = 0x40a040;

  // The outputs on before the window manager starts, DUMMY0 first.
  virtual std::vector<Monitor> AtStart() const { return {{0, kLaptop, true}}; }

  bool StartServer() override {
    const std::vector<Monitor> outputs = AtStart();
    if (const std::string why = x_.StartRandR(outputs[0].area.width(), outputs[0].area.height());
        !why.empty()) {
      [&] { GTEST_SKIP() << "no RandR server to run on: " << why; }();
      return false;
    }
    if (const std::string why = Show(outputs); !why.empty()) {
      ADD_FAILURE() << why;
      return false;
    }
    return true;
  }

  void SetUp() override {
    DeskUnderAWindowManager::SetUp();
    if (!HasFatalFailure() && !IsSkipped()) {
      ASSERT_TRUE(x_.PaintRoot(kRootColour));
    }
  }

  // Shows the outputs `on` (plugged in, moved, made the primary one) in one step; empty when
  // done.
  std::string Show(const std::vector<Monitor>& on) { return x_.SetMonitors(on); }
  // Turns output `number` off (unplugged, or the laptop closed); empty when it is.
  std::string Hide(int number) { return x_.MonitorOff(number); }
  // The desk is judged on the monitors as the server reports them at the time: a window
  // manager may lay them out anew as they change (mutter puts the primary one at the left).
  std::vector<QRect> Monitors() const override { return x_.Monitors(); }

  // Another client's window on `monitor`, shown; 0 when it could not be made. Some window
  // managers move it elsewhere (where the desk covers it all the same).
  uint32_t OpenOn(const QRect& monitor, const std::string& name) {
    const QPoint at = monitor.topLeft() + QPoint(300, 200);
    const uint32_t id = x_.OpenOtherClientWindow(at.x(), at.y(), 500, 400, name);
    if (id == 0 || (WithWindowManager() && !XServer::WaitFor([&] { return Managed(id); }, 30000))) return 0;
    x_.Xdotool({"windowmove", std::to_string(id), std::to_string(at.x()), std::to_string(at.y())});
    if (WithWindowManager()) x_.WindowManagerRoundTrip();
    for (const auto& w : x_.WindowsNamed(name)) {
      std::printf("[ placed   ] %s at %d,%d%s\n", name.c_str(), w.x, w.y,
                  monitor.intersects(QRect(w.x, w.y, w.width, w.height)) ? ", on its monitor" : "");
    }
    return id;
  }

  // Waits until the desk shows on the `monitors` monitors there are now; empty when it does,
  // else why not, after the step's name.
  std::string ShownAfter(const std::string& step, size_t monitors) {
    const size_t reported = Monitors().size();
    if (reported != monitors) return step + ": " + std::to_string(reported) + " monitors reported";
    const std::string why = WaitUntilShown(step);
    return why.empty() ? why : step + ": " + why;
  }
};

// Two monitors side by side from the start, the laptop's own the main one.
class TwoMonitorsFromTheStart : public DeskOnLaptopMonitors {
  std::vector<Monitor> AtStart() const override { return {{0, kLaptop, true}, {1, kRightOfIt, false}}; }
};

// The laptop's own display alone at the start; an external one comes while the desk shows.
class ALaptopDocked : public DeskOnLaptopMonitors {};

// The laptop's own display alone at the start; a larger display (a projector, a television)
// comes to mirror it while the desk shows: both at the root's top left corner.
class AMirroredDisplay : public DeskOnLaptopMonitors {};

// The laptop's own display alone at the start; a 1280 x 720 television (DUMMY2, whose preferred
// mode that is) comes right of it as the primary display while the desk shows: a main monitor
// lower than the main window.
class ATelevisionMadeTheMainMonitor : public DeskOnLaptopMonitors {
 protected:
  static constexpr QRect kTelevision{1280, 0, 1280, 720};
};

// A desktop scale of 150 % on a 1920 x 1080 panel, as a desktop's display settings may set it
// for the toolkit: the main window is 1536 x 1152 in the server's pixels, higher than the screen.
class AScaledDesktop : public DeskUnderAWindowManager {
 protected:
  static constexpr QSize kPanel{1920, 1080};
  static constexpr QRect kMainWindow{192, 0, 1536, 1152};
  bool StartServer() override { return x_.Start(kPanel.width(), kPanel.height()); }
};

// A netbook's 1024 x 600 panel, the only monitor: lower than the main window.
class ANetbookScreen : public DeskUnderAWindowManager {
 protected:
  static constexpr QSize kNetbook{1024, 600};
  bool StartServer() override { return x_.Start(kNetbook.width(), kNetbook.height()); }
  std::vector<QRect> Monitors() const override { return {QRect(QPoint(0, 0), kNetbook)}; }
};

TEST_P(DeskUnderAWindowManager, ShowsTheDeskAndCoversOtherClientsWindows) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(WaitUntilShown(), "");
  const QImage desk = SettledScreen();
  SaveShot(desk, "desk");

  // Each takes the focus as a task bar would give it: a plain window (tiled by i3), a dialog
  // (a floating window for i3), one that asks to stay above, a full-screen one. Part of each
  // would stand in the black margin, part over the desk.
  struct Other {
    const char* name;
    std::vector<std::string> states;
    const char* type;
  };
  const Other others[] = {
      {"a plain window", {}, ""},
      {"a dialog", {}, "DIALOG"},
      {"a window that asks to stay above", {"ABOVE"}, ""},
      {"a full-screen window", {"FULLSCREEN"}, ""},
  };
  for (const Other& other : others) {
    SCOPED_TRACE(other.name);
    const uint32_t id = x_.OpenOtherClientWindow(40, 200, 300, 240, other.name, other.states, other.type);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(CoversAfterActivating(id, desk), "");
  }

  // Left alone, with the other windows behind it, the desk stays as it is and nothing moves.
  std::string why;
  ASSERT_TRUE(XServer::WaitFor([&] { return (why = DiffersFromDesk(SettledScreen(), desk)).empty(); }, 30000))
      << why;
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(DiffersFromDesk(x_.Screenshot(), desk), "");
}

// Another client's override-redirect windows (notifications, an input method's box, tool tips)
// stand where their client put them, over the desk and in its margin; the desk shows whole
// around them, and nobody restacks or activates windows meanwhile.
TEST_P(DeskUnderAWindowManager, ShowsTheDeskAroundOtherClientsPopups) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(WaitUntilShown(), "");
  const QImage desk = SettledScreen();
  // The desk keeper's requests as the desk comes up are answered (the restack that comes with
  // them is no answer to the popups).
  ASSERT_TRUE(XServer::WaitFor([&] { return x_.KeptAbove("Pippadoon"); })) << "the desk is not kept above";
  constexpr uint32_t kPopupColour = 0xff00ff;
  std::vector<std::unique_ptr<OtherClientPopup>> popups;
  for (QRect area : {QRect(700, 300, 200, 60), QRect(900, 920, 200, 60), QRect(20, 20, 20, 20)}) {
    popups.push_back(std::make_unique<OtherClientPopup>(x_.DisplayName(), area, kPopupColour));
    ASSERT_TRUE(popups.back()->Ok());
  }
  // Around each popup a band where a compositing window manager (mutter) draws its shadow.
  std::vector<QRect> areas, shadows;
  for (const auto& popup : popups) {
    areas.push_back(popup->Area());
    shadows.push_back(popup->Area().adjusted(-40, -40, 40, 40));
  }
  auto notAsExpected = [&] {
    const QImage shot = x_.Screenshot();
    for (const QRect& area : areas) {
      for (QPoint p : {area.topLeft(), area.center(), area.bottomRight()}) {
        if (shot.isNull() || !SameColour(shot.pixel(p), kPopupColour)) return std::string("a popup is covered");
      }
    }
    std::string why = DiffersFromDesk(shot, desk, shadows);
    return why.empty() ? KeyboardElsewhere() : why;
  };
  std::string why;
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = notAsExpected()).empty(); }, 30000)) << why;
  // Moved about as a tool tip is: nobody restacks or activates windows (a keeper that restacks
  // against a popup does so within its longest pause between two looks, 1.6 s).
  ScreenStacking stack(x_.DisplayName());
  ASSERT_TRUE(stack.Ok());
  std::set<uint32_t> frames;  // every window on the screen but the popups
  for (uint32_t w : stack.Order()) frames.insert(w);
  for (const auto& popup : popups) frames.erase(popup->Id());
  stack.RestacksOf(frames);
  ASSERT_TRUE(popups.front()->MoveTo(areas.front().topLeft() + QPoint(0, 1)));
  ASSERT_TRUE(popups.front()->MoveTo(areas.front().topLeft()));
  int restacks = 0;
  EXPECT_FALSE(XServer::WaitFor([&] { return (restacks += stack.RestacksOf(frames)) > 0; }, 4000))
      << restacks << " restacks or activations";
  EXPECT_EQ(notAsExpected(), "");
  popups.clear();
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = DiffersFromDesk(x_.Screenshot(), desk)).empty(); }, 30000)) << why;
}

// Another client unmaps the main window: the program maps it again, and the window manager
// shows it in front of the full-screen backdrop (i3 kept a window it took over as the toolkit
// mapped it, without its hint of being the backdrop's dialog, unmapped behind the backdrop).
TEST_P(DeskUnderAWindowManager, ShowsTheMainWindowAgainAfterAnotherClientUnmapsIt) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(WaitUntilShown(), "");
  uint32_t main = 0;
  for (const auto& w : x_.WindowsNamed("Pippadoon")) {
    if (w.width == MainWindowArea(kScreen).width() && Ours(w.id)) main = w.id;
  }
  ASSERT_NE(main, 0u);
  ASSERT_TRUE(x_.SeesUnmapAfter(main, [&] { x_.Xdotool({"windowunmap", std::to_string(main)}); }))
      << "the command took no effect";
  EXPECT_EQ(WaitUntilShown(), "");
}

// A first start: the assistant stands in front of the desk, drawn, with the keyboard, so a
// parent can set the program up; left alone there, nothing moves.
TEST_P(DeskUnderAWindowManager, ShowsTheFirstRunAssistantInFrontOfTheDesk) {
  StartProgram();
  uint32_t id = 0;
  QRect area;
  auto notShown = [&]() -> std::string {
    if (!x_.Running(program_)) return "the program has ended";
    id = 0;
    for (const auto& w : x_.WindowsNamed(kAssistantTitle)) {
      if (w.width > 100) {
        id = w.id;
        area = QRect(w.x, w.y, w.width, w.height);
      }
    }
    if (id == 0) return "no assistant on the screen";
    const QImage shot = x_.Screenshot();
    if (shot.isNull()) return "no screenshot";
    // Its green back at its four corners, outside its words and art: neither the black backdrop
    // nor the main window's art stands in front of it.
    if (!testing_support::PixelsAre(shot,
                                    {area.topLeft() + QPoint(5, 5), area.topRight() + QPoint(-5, 5),
                                     area.bottomLeft() + QPoint(5, -5), area.bottomRight() - QPoint(5, 5)},
                                    qRgb(102, 153, 102)))
      return "the assistant does not show in front";
    // The desk around it: the main window's corners, black beyond them.
    const QRect window = MainWindowArea(shot.size());
    for (QPoint p : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()}) {
      if (SameColour(shot.pixel(p), qRgb(0, 0, 0))) return "the desk does not show around the assistant";
    }
    for (QPoint p : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1)}) {
      if (!SameColour(shot.pixel(p), qRgb(0, 0, 0))) return "the screen around the desk is not black";
    }
    return KeyboardElsewhere(id);
  };
  std::string why;
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = notShown()).empty(); }, 60000)) << why;
  SaveShot(x_.Screenshot(), "assistant");
  if (!why.empty()) return;
  SettledScreen();
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(notShown(), "");
}

// With standard security the window manager's own shortcuts (ShortcutsOf) reach the program,
// which drops them: with another client's window open behind the desk, none of them shows a
// switcher, a menu or a dialog, brings the other window up, hides a window or ends the program,
// and the desk stays as it was, with the keyboard. (Switching to a text console is the X
// server's own doing, which no client's grab stops; Xvfb has no consoles.)
TEST_P(DeskUnderAWindowManager, LeavesTheWindowManagersShortcutsWithoutEffect) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(WaitUntilShown(), "");
  const QImage desk = SettledScreen();
  const uint32_t other = x_.OpenOtherClientWindow(40, 200, 300, 240, "another program's window");
  ASSERT_NE(other, 0u);
  ASSERT_EQ(CoversAfterActivating(other, desk), "");
  // The keys come to a desk at rest: the window manager and the keeper are done with the other
  // window (i3 shows its status bar until the backdrop is full-screen again).
  EXPECT_EQ(ComesToRest(), "");
  std::string why;
  ASSERT_TRUE(XServer::WaitFor([&] { return (why = DiffersFromDesk(SettledScreen(), desk)).empty(); }, 30000))
      << why;
  for (const std::string& keys : ShortcutsOf(GetParam())) {
    SCOPED_TRACE(keys);
    const std::string effect = EffectOfKeys(keys, other, desk);
    EXPECT_EQ(effect, "");
    if (!effect.empty()) SaveShot(x_.Screenshot(), "shortcut-" + keys);
  }
}

// Without standard security the desk is closed all the same, and the pointer at the top edge of
// the screen brings the program's menu bar there, in front of everything; left alone there,
// nothing moves.
TEST_P(DeskUnderAWindowManager, ShowsTheMenuBarAtTheTopEdgeWithoutStandardSecurity) {
  WritePreferences(false);
  StartProgram();
  ASSERT_EQ(WaitUntilShown(), "");
  ASSERT_EQ(x_.Xdotool({"mousemove", std::to_string(kScreen.width() / 2), "0"}), 0);
  std::string why;
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = MenuBarNotShown()).empty(); })) << why;
  if (!why.empty()) SaveShot(x_.Screenshot(), "menu-bar");
  // Still, with or without the menu bar: the desk is closed all the same.
  SettledScreen();
  EXPECT_EQ(StirsWhileStill(), "");
  if (why.empty()) {
    EXPECT_EQ(MenuBarNotShown(), "");
  }
}

TEST_P(DeskUnderAWindowManager, LeavesASelfRaisingWindowInFrontWithoutStandardSecurity) {
  LeavesASelfRaisingWindowInFront(false);
}

TEST_P(DeskUnderAWindowManager, LeavesASelfRaisingWindowInFrontWithStandardSecurity) {
  LeavesASelfRaisingWindowInFront(true);
}

// With two monitors the desk shows on the main one and black covers the other: another
// program's window there, opened before the desk or after it and then made active, goes behind
// it. The second monitor unplugged, its cover goes; plugged in again, it is covered again. The
// laptop closed (the main monitor goes), the desk moves to the one left; the laptop opened again
// as the primary one, the desk comes back to it. Left alone, nothing moves.
TEST_P(TwoMonitorsFromTheStart, CoversTheOtherMonitorAsMonitorsComeAndGo) {
  WritePreferences();
  ASSERT_NE(OpenOn(kRightOfIt, "opened before the desk"), 0u);
  StartProgram();
  ASSERT_EQ(ShownAfter("start", 2), "");
  const uint32_t after = OpenOn(kRightOfIt, "opened after the desk");
  ASSERT_NE(after, 0u);
  ASSERT_EQ(Activate(after), "");
  EXPECT_EQ(ShownAfter("other-window", 2), "");
  EXPECT_EQ(StirsWhileStill(), "");

  ASSERT_EQ(Hide(1), "");
  EXPECT_EQ(ShownAfter("unplugged", 1), "");
  EXPECT_TRUE(XServer::WaitFor([&] { return OursPastTheWindowManager(kRightOfIt) == 0; }))
      << "the cover stays";
  ASSERT_EQ(Show({{1, kRightOfIt, false}}), "");
  EXPECT_EQ(ShownAfter("plugged-in", 2), "");

  ASSERT_EQ(Hide(0), "");
  EXPECT_EQ(ShownAfter("laptop-closed", 1), "");
  ASSERT_EQ(Show({{0, kLaptop, true}, {1, kRightOfIt, false}}), "");
  EXPECT_EQ(ShownAfter("laptop-opened", 2), "");
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(NotShown(), "");
}

// Docked while the desk shows: the external display comes as the primary one, as a desktop's
// display settings make it. The desk moves to it and the laptop's own goes black; undocked (the
// laptop's own made the primary one again, the external one unplugged), the desk comes back.
// Left alone, nothing moves.
TEST_P(ALaptopDocked, FollowsTheMainMonitor) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(ShownAfter("start", 1), "");
  ASSERT_EQ(Show({{1, kRightOfIt, true}}), "");
  EXPECT_EQ(ShownAfter("docked", 2), "");
  EXPECT_EQ(StirsWhileStill(), "");
  ASSERT_EQ(Show({{0, kLaptop, true}}), "");
  ASSERT_EQ(Hide(1), "");
  EXPECT_EQ(ShownAfter("undocked", 1), "");
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(NotShown(), "");
}

// Without standard security the menu bar comes to the top edge of the main monitor: docked, to
// the external display's, where the strip along the top edge goes with the desk; undocked, to the
// laptop's own again.
TEST_P(ALaptopDocked, TheMenuBarFollowsTheMainMonitorWithoutStandardSecurity) {
  WritePreferences(false);
  StartProgram();
  ASSERT_EQ(ShownAfter("start", 1), "");
  auto menuBarAtTheTopEdge = [&](const std::string& step) {
    const QRect main = Monitors().front();
    const QPoint middle = main.center(), top(main.center().x(), main.top());
    // From the middle of the monitor to its top edge, as a child moves the pointer up.
    if (x_.Xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y()), "mousemove",
                    std::to_string(top.x()), std::to_string(top.y())}) != 0)
      return step + ": the pointer could not be moved";
    std::string why;
    if (!XServer::WaitFor([&] { return (why = MenuBarNotShown(main)).empty(); })) {
      SaveShot(x_.Screenshot(), step);
      return step + ": " + why;
    }
    // Gone again once the pointer leaves it.
    x_.Xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y())});
    if (!XServer::WaitFor([&] { return !MenuBarNotShown(main).empty(); }))
      return step + ": the menu bar stays";
    return std::string();
  };
  ASSERT_EQ(Show({{1, kRightOfIt, true}}), "");
  EXPECT_EQ(ShownAfter("docked", 2), "");
  EXPECT_EQ(menuBarAtTheTopEdge("docked-menu-bar"), "");
  ASSERT_EQ(Show({{0, kLaptop, true}}), "");
  ASSERT_EQ(Hide(1), "");
  EXPECT_EQ(ShownAfter("undocked", 1), "");
  EXPECT_EQ(menuBarAtTheTopEdge("undocked-menu-bar"), "");
  EXPECT_EQ(ShownAfter("menu-bar-gone", 1), "");
}

// On the television the main window's top is at the television's top (its bottom cut off) and
// it is centred across, black beside it and on the laptop's display, none of the window there.
// Left alone, nothing moves.
TEST_P(ATelevisionMadeTheMainMonitor, CentresTheDeskOnIt) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(ShownAfter("start", 1), "");
  ASSERT_EQ(Show({{2, kTelevision, true}}), "");
  EXPECT_EQ(ShownAfter("television", 2), "");
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(NotShown(), "");
}

// The main window's top is at the screen's top, centred across, so the parents' button is on the
// screen. On its way there it never stands elsewhere: the program and the desk keeper count its
// place in the same pixels, the server's.
TEST_P(AScaledDesktop, PlacesTheMainWindowWithItsTopOnTheScreen) {
  WritePreferences();
  testing_support::WindowPlaces places(x_.DisplayName());
  ASSERT_TRUE(places.Ok());
  StartProgram({{"QT_SCREEN_SCALE_FACTORS", "1.5"}});
  auto notShown = [&]() -> std::string {
    if (!x_.Running(program_)) return "the program has ended";
    QRect stands;
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      if (w.width == kMainWindow.width() && w.height == kMainWindow.height() && Ours(w.id))
        stands = QRect(w.x, w.y, w.width, w.height);
    }
    if (stands != kMainWindow)
      return "the main window stands at " + std::to_string(stands.x()) + "," + std::to_string(stands.y());
    if (!testing_support::DeskShownOn(x_.Screenshot(), QRect(QPoint(0, 0), kPanel), kMainWindow))
      return "the desk does not show";
    return KeyboardElsewhere();
  };
  std::string why;
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = notShown()).empty(); }, 60000)) << why;
  if (!why.empty()) SaveShot(x_.Screenshot(), "no-desk");
  EXPECT_EQ(ComesToRest(), "");
  // Every window moved to where the main window stands (the main window, or its frame) stayed
  // there. A window manager may first place its frame elsewhere (i3 as if it had a title bar),
  // or make it there and never move it.
  const std::vector<QRect> made = places.Made();
  bool seen = std::find(made.begin(), made.end(), kMainWindow) != made.end();
  for (const auto& [window, areas] : places.Moves()) {
    const auto placed = std::find(areas.begin(), areas.end(), kMainWindow);
    seen = seen || placed != areas.end();
    for (auto area = placed; area != areas.end(); ++area) {
      EXPECT_EQ(*area, kMainWindow) << "window " << Hex(window)
                                    << " was moved away from the main window's place, to " << area->width()
                                    << "x" << area->height() << "+" << area->x() << "+" << area->y();
    }
  }
  EXPECT_TRUE(seen) << "no window was seen at the main window's place";
}

// With standard security the parents' button is the only way out of the desk: on a screen lower
// than the main window it stays on the screen, in the window's top right corner, and a parent
// clicks it, types the password in the quit panel and ends the program.
TEST_P(ANetbookScreen, KeepsTheParentsButtonOnTheScreen) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(WaitUntilShown("start"), "");
  // The click comes to a desk at rest: right after the desk first shows, mutter, busy, may still
  // be settling its windows (its compositor showing only its background for a moment), and a
  // click then is lost.
  ASSERT_EQ(ComesToRest(), "");
  const QRect window = MainWindowArea(kNetbook);
  const QPoint button = window.topLeft() + testing_support::kParentsButton;
  ASSERT_EQ(x_.Xdotool({"mousemove", std::to_string(button.x()), std::to_string(button.y()), "click", "1",
                        "mousemove", "5", "5"}),
            0);
  // The quit panel, with the keyboard in its password field: keys are typed only once it shows.
  const QRect field(window.topLeft() + testing_support::kQuitPanel + QPoint(251, 59), QSize(161, 22));
  const bool opened =
      XServer::WaitFor([&] { return testing_support::FocusRingAround(x_.Screenshot(), field); });
  if (!opened) SaveShot(x_.Screenshot(), "quit-panel");
  ASSERT_TRUE(opened) << "the parents' button did not open the quit panel with the keyboard in its field";
  ASSERT_EQ(x_.Xdotool({"type", "--delay", "30", "secret"}), 0);
  ASSERT_EQ(x_.Xdotool({"key", "Return"}), 0);
  EXPECT_TRUE(XServer::WaitFor([&] { return !x_.Running(program_); })) << "the program still runs after Quit";
  const int status = x_.StopProgram(program_, 100);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The desk stays on the laptop's display, and the rest of the larger one that mirrors it is
// black. Left alone, nothing moves.
TEST_P(AMirroredDisplay, ShowsTheDeskOnTheMainMonitorAndBlackAroundIt) {
  WritePreferences();
  StartProgram();
  ASSERT_EQ(ShownAfter("start", 1), "");
  ASSERT_EQ(Show({{1, QRect(0, 0, 1920, 1080), false}}), "");
  EXPECT_EQ(ShownAfter("mirrored", 2), "");
  EXPECT_EQ(StirsWhileStill(), "");
  EXPECT_EQ(NotShown(), "");
  for (const QRect& m : Monitors())
    std::printf("[ monitor  ] %dx%d+%d+%d\n", m.width(), m.height(), m.x(), m.y());
}

const auto kEachWindowManager =
    testing::Values(WindowManager::kOpenbox, WindowManager::kXfwm4, WindowManager::kMetacity, WindowManager::kMutter,
                    WindowManager::kMarco, WindowManager::kMuffin, WindowManager::kIcewm, WindowManager::kKwin,
                    WindowManager::kI3, WindowManager::kNone);

// The window managers of the table, xfwm4 also without its compositor.
const auto kEachOnMonitors = testing::Values(
    WindowManager::kOpenbox, WindowManager::kXfwm4, WindowManager::kXfwm4WithoutCompositor,
    WindowManager::kMetacity, WindowManager::kMutter, WindowManager::kMarco, WindowManager::kMuffin,
    WindowManager::kIcewm, WindowManager::kKwin, WindowManager::kI3, WindowManager::kNone);
const auto kNameOf = [](const testing::TestParamInfo<WindowManager>& info) { return TestName(info.param); };
INSTANTIATE_TEST_SUITE_P(EachWindowManager, TwoMonitorsFromTheStart, kEachOnMonitors, kNameOf);
INSTANTIATE_TEST_SUITE_P(EachWindowManager, ALaptopDocked, kEachOnMonitors, kNameOf);
INSTANTIATE_TEST_SUITE_P(EachWindowManager, AMirroredDisplay, kEachOnMonitors, kNameOf);
INSTANTIATE_TEST_SUITE_P(EachWindowManager, ATelevisionMadeTheMainMonitor, kEachOnMonitors, kNameOf);
INSTANTIATE_TEST_SUITE_P(EachWindowManager, ANetbookScreen, kEachOnMonitors, kNameOf);
INSTANTIATE_TEST_SUITE_P(EachWindowManager, AScaledDesktop, kEachWindowManager, kNameOf);

INSTANTIATE_TEST_SUITE_P(EachWindowManager, DeskUnderAWindowManager,
                         kEachWindowManager,
                         [](const testing::TestParamInfo<WindowManager>& info) { return TestName(info.param); });

}  // namespace
