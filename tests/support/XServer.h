// End-to-end tests: a private Xvfb server, optionally with a window manager (openbox, or another
// that desktops run), the program started on it, screenshots of the whole screen, and xdotool
// commands. Every process is started and stopped by its own process id; nothing is stopped by
// name.
#pragma once

#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The window managers of the desktops families run, as Debian packages them: openbox (LXDE,
// LXQt), xfwm4 (XFCE), metacity (GNOME Flashback), mutter (GNOME on Xorg), marco (MATE), muffin
// (Cinnamon), icewm (with its own task bar), kwin_x11 (KDE Plasma on X11) and the tiling i3; or
// none at all (a bare X session, a kiosk). xfwm4 composites by default; kXfwm4WithoutCompositor
// is xfwm4 with its compositor turned off, as XFCE's settings offer.
enum class WindowManager {
  kOpenbox,
  kXfwm4,
  kMetacity,
  kMutter,
  kMarco,
  kMuffin,
  kIcewm,
  kKwin,
  kI3,
  kNone,
  kXfwm4WithoutCompositor
};

class XServer {
 public:
  XServer() = default;
  ~XServer();  // stops what it started
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Starts Xvfb on a display number it chooses itself (-displayfd), screen `width` x `height`
  // x 24, and waits until it accepts connections. False when it could not be started.
  // An X server resets itself whenever its last client leaves and drops the clients that
  // connect meanwhile; the test's own short connections (screenshots, xdotool) would make
  // that happen at random while a window manager or the program connects. So the server
  // keeps running as it is unless `resetWhenEmpty` asks for an ordinary one.
  bool Start(int width = 1280, int height = 1024, bool resetWhenEmpty = false);
  // The same with a server whose screen size can change (Xephyr inside a private Xvfb): a
  // test changes it with RunTool("xrandr", {"-s", "1024x768"}).
  bool StartResizable(int width = 1280, int height = 1024);
  // The same on Xorg with its dummy video driver: one screen whose RandR outputs (DUMMY0 to
  // DUMMY15) come, go and change as a laptop's own display and an external one do, with a
  // primary one, as on a real RandR server (SetMonitors, MonitorOff). DUMMY0 starts as the only
  // one, the primary, at `width` x `height` (the root as large). Empty when the server runs,
  // else why it could not start (Xorg or its dummy driver not installed, no right to start it).
  std::string StartRandR(int width, int height);
  // An output of that server, DUMMY<output>, shown at `area` of the root.
  struct Monitor {
    int output = 0;
    QRect area;
    bool primary = false;
  };
  // Shows the outputs `on` in one step (the root grows to hold them), as a desktop's display
  // settings do: `xrandr --output DUMMY1 --mode 1280x1024 --pos 1280x0 [--primary] ...`. The
  // other outputs stay as they are. Empty when done, else what failed.
  std::string SetMonitors(const std::vector<Monitor>& on) const;
  // Turns DUMMY<output> off, as unplugging the display or closing the laptop's lid does: the
  // root shrinks to the outputs left, moved to its top left corner. Empty when done, else what
  // failed.
  std::string MonitorOff(int output) const;
  // The monitors the server reports (RandR), the primary one first.
  std::vector<QRect> Monitors() const;
  // Paints the root window `rgb` (its background, and the background pixmap compositing window
  // managers draw for the desktop), so a part of the screen no window covers shows it.
  bool PaintRoot(uint32_t rgb) const;
  // Starts `wm` on the display, as a session starts it (all but openbox, icewm and i3 on a
  // private session bus, without the accessibility bus; i3 with a short configuration of its
  // own: the default one's font and status bar, none of its key bindings or programs), in a
  // private home of its own (it reads the installed defaults, never the user's settings, and
  // writes its files there), and waits until it manages the screen (names itself on the root
  // window). The first window manager only: it stays until Stop. kNone starts nothing.
  bool StartWindowManager(WindowManager wm = WindowManager::kOpenbox);
  // The name `wm` gives itself (_NET_WM_NAME of its check window), or how that name begins
  // (icewm adds its version and the system it was built for); "" for kNone.
  static std::string NameOf(WindowManager wm);
  // Asks the running window manager for a round trip (the frame extents of a window it does not
  // manage, _NET_REQUEST_FRAME_EXTENTS) and waits for its answer: whatever input reached it
  // before the request is handled, and what it did at once is on the server. False when it
  // does not offer the request or gave no answer within `timeoutMs`.
  bool WindowManagerRoundTrip(int timeoutMs = kStepMs) const;
  // The name the running window manager gives itself (_NET_SUPPORTING_WM_CHECK), or "".
  std::string WindowManagerName() const;
  void Stop();
  // Ends only the X server (SIGKILL), as a crash of the server would; the programs on it
  // stay for the test to watch.
  void KillServerOnly();
  // Queries and screenshots go to display `number`, a server another part of the test
  // started (the XWayland of a Wayland session); Stop leaves it running.
  void UseServer(int number) { display_ = number; }

  // How long a test waits for the program's start, and for one step's effect (a click's, a
  // key's, a window's): long enough for the sanitizer build on a machine with twice as many
  // busy processes as processors. A wait that ends in time takes only as long as the step.
  static constexpr int kStartMs = 120000;
  static constexpr int kStepMs = 60000;

  int DisplayNumber() const { return display_; }
  std::string DisplayName() const { return ":" + std::to_string(display_); }

  // Starts `program` with `args` on this display (environment: the test's, with DISPLAY set,
  // QT_QPA_PLATFORM=xcb, plus `env`). Returns its process id, or -1.
  pid_t StartProgram(const std::string& program, const std::vector<std::string>& args = {},
                     const std::map<std::string, std::string>& env = {});
  // Sends SIGTERM, waits up to `graceMs`, then SIGKILL. Returns the exit status (or -1).
  int StopProgram(pid_t pid, int graceMs = 3000);
  // True while the process (one this object started) runs.
  bool Running(pid_t pid) const;

  // The whole screen as RGB32; a null image when it cannot be read.
  QImage Screenshot() const;
  // Waits until `pred(screenshot)` holds or `timeoutMs` passed; returns the last screenshot.
  template <class Pred>
  QImage WaitForScreen(Pred pred, int timeoutMs = kStepMs) const;
  // Waits until `done()` holds, asking every 50 ms for at most `timeoutMs`; answers `done()`.
  template <class Done>
  static bool WaitFor(Done done, int timeoutMs = kStepMs);

  // Runs xdotool with these arguments on the display; returns its exit status.
  int Xdotool(const std::vector<std::string>& args) const;
  // Runs `program` (xrandr, say) with these arguments on the display; returns its exit status.
  int RunTool(const std::string& program, const std::vector<std::string>& args) const;

  // Maps a plain white window of another client at `area`, named `name`, asking the window
  // manager for the _NET_WM_STATE_<state> of `states` (ABOVE, FULLSCREEN, ...) and, unless
  // `type` is empty, for the _NET_WM_WINDOW_TYPE_<type> (DIALOG, ...); it stays until Stop.
  // Returns its id, 0 when it could not be made.
  uint32_t OpenOtherClientWindow(int x, int y, int width, int height, const std::string& name,
                                 const std::vector<std::string>& states = {}, const std::string& type = "");
  // Whether `window` is viewable (mapped, and its ancestors too).
  bool Viewable(uint32_t window) const;
  // Runs `action` and waits until `window` is unmapped (minimised, withdrawn): proof that the
  // action took effect, however soon the window comes back. False after `timeoutMs`.
  template <class Action>
  bool SeesUnmapAfter(uint32_t window, Action action, int timeoutMs = kStepMs) const;

  // Asks for the keyboard on a connection of its own: the grab status (0 granted, and given
  // back at once; 1 another client holds it), -1 when the server could not be asked.
  int TryGrabKeyboard() const;
  // Holds the keyboard on a connection of its own until ReleaseKeyboard (or Stop).
  bool HoldKeyboard();
  void ReleaseKeyboard();

  struct WindowInfo {
    uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // on the screen
  };
  // The viewable windows whose WM_NAME is `name`, anywhere in the window tree.
  std::vector<WindowInfo> WindowsNamed(const std::string& name) const;
  // The window the window manager calls active (_NET_ACTIVE_WINDOW), 0 for none.
  uint32_t ActiveWindow() const;
  // The window with the X input focus (0: none, 1: the pointer's root), what keys reach.
  uint32_t InputFocus() const;
  // Asks the window manager to close `window` (_NET_CLOSE_WINDOW), as a close button does.
  void RequestClose(uint32_t window) const;
  // The 32-bit values of `window`'s property `name` (_NET_FRAME_EXTENTS, _MOTIF_WM_HINTS, ...),
  // whatever their type; empty when it has none.
  std::vector<uint32_t> Property32(uint32_t window, const std::string& name) const;
  // Whether the window manager keeps every viewable window named `name` above normal windows,
  // as the desk keeper asks of it (_NET_WM_STATE_ABOVE): the last of the keeper's requests as
  // the desk comes up are then done, and so is the restack the window manager does with them.
  // A full-screen window needs no such state (xfwm4 refuses it one), and nothing is asked of a
  // window manager that does not support the state.
  bool KeptAbove(const std::string& name) const;
  // What another client gets when it asks for the selection `selection` ("PRIMARY", what a
  // middle click pastes, or "CLIPBOARD") as UTF-8 text, as a paste does: the text, or "" when
  // no client owns the selection or its owner gives no text. Nothing when no answer came within
  // `timeoutMs` (the owner is busy or stuck).
  std::optional<std::string> SelectionText(const std::string& selection, int timeoutMs = kStepMs) const;

 private:
  static void SleepMs(int ms);
  enum class RoundTripAnswer { kAnswered, kNoAnswer, kNotOffered };
  RoundTripAnswer RoundTrip(int timeoutMs) const;
  static constexpr int kRoundTripRetryMs = 1000;
  void* WatchStructure(uint32_t window) const;  // a connection that sees `window`'s unmaps
  bool WaitForUnmap(void* watch, uint32_t window, int timeoutMs) const;  // closes `watch`
  bool WaitUntilReady(int timeoutMs) const;
  std::pair<pid_t, int> SpawnServer(std::vector<std::string> argv, const std::map<std::string, std::string>& env);
  // Starts Xephyr with `screens` (its screen arguments) in a private Xvfb of `hostScreen`.
  bool StartNested(const std::string& hostScreen, const std::vector<std::string>& screens);
  // Starts `argv` with a pipe at descriptor 9 and reads the first line it writes there (its
  // display number, its bus address): the process id and the line, or -1 and "".
  std::pair<pid_t, std::string> SpawnReporting(const std::vector<std::string>& argv,
                                               const std::map<std::string, std::string>& env);
  // A session bus with `env` for the services it starts (the window manager's display and home).
  bool StartSessionBus(const std::map<std::string, std::string>& env);
  // Makes sessionHome_ with the folders a session's programs write to; false when it could not.
  bool MakeSessionHome();
  void* keyboardHolder_ = nullptr;  // the xcb connection holding the keyboard
  void* otherClient_ = nullptr;     // the xcb connection of OpenOtherClientWindow
  pid_t xvfb_ = -1;      // the X server of DisplayName()
  pid_t hostXvfb_ = -1;  // the Xvfb a nested server shows in, if any
  std::string xorgDir_;  // Xorg's configuration and log, removed at Stop
  pid_t wm_ = -1;
  pid_t bus_ = -1;              // the window manager's private session bus
  std::string busAddress_;
  std::string sessionHome_;     // the window manager's private home, removed at Stop
  std::string i3Config_;        // i3's configuration file, in the session home
  int display_ = -1;
  std::vector<pid_t> programs_;
  // Processes already reaped, with their wait status: their ids may be reused, so they are
  // never signalled again.
  mutable std::map<pid_t, int> exited_;
  bool Reaped(pid_t pid, bool block) const;
};

template <class Pred>
QImage XServer::WaitForScreen(Pred pred, int timeoutMs) const {
  QImage shot;
  WaitFor([&] {
    shot = Screenshot();
    return !shot.isNull() && pred(shot);
  }, timeoutMs);
  return shot;
}

template <class Action>
bool XServer::SeesUnmapAfter(uint32_t window, Action action, int timeoutMs) const {
  void* watch = WatchStructure(window);
  action();
  return WaitForUnmap(watch, window, timeoutMs);
}

template <class Done>
bool XServer::WaitFor(Done done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    SleepMs(50);
  }
  return true;
}

}  // namespace testing_support
