#include "support/XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/ProgramPath.h"

extern char** environ;

namespace testing_support {
namespace {
// The descriptor a started server reports on (its display number, its bus address).
constexpr int kReportFd = 9;

// One line from `fd` (without its newline), waiting at most `timeoutMs`; empty on timeout,
// end of file or error.
std::string ReadLine(int fd, int timeoutMs) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (line.size() < 256) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return {};
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    if (c == '\n') return line;
    line += c;
  }
  return {};
}

// Spawns `argv[0]` (searched in PATH) with the current environment plus `extra`.
// `passFd` (from, to): a descriptor the child gets under another number (from -1: none).
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra,
            bool quiet, std::pair<int, int> passFd = {-1, -1}) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string kv(*e);
    auto eq = kv.find('=');
    if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : extra) env[k] = v;
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& s : args) argp.push_back(s.data());
  argp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  if (passFd.first >= 0) posix_spawn_file_actions_adddup2(&actions, passFd.first, passFd.second);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}
}  // namespace

XServer::~XServer() {
  Stop();
}

void XServer::SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool XServer::Reaped(pid_t pid, bool block) const {
  if (exited_.count(pid) != 0) return true;
  int status = 0;
  if (::waitpid(pid, &status, block ? 0 : WNOHANG) != pid) return false;
  exited_[pid] = status;
  return true;
}

bool XServer::Running(pid_t pid) const {
  return pid > 0 && !Reaped(pid, false);
}

bool XServer::WaitUntilReady(int timeoutMs) const {
  std::string name = DisplayName();
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    if (!Running(xvfb_)) return false;
    xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
    bool ok = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (ok) return true;
    SleepMs(50);
  }
  return false;
}

std::pair<pid_t, std::string> XServer::SpawnReporting(const std::vector<std::string>& argv,
                                                      const std::map<std::string, std::string>& env) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {-1, ""};
  int writeEnd = fds[1];
  if (writeEnd == kReportFd) {  // never one of the pipe's own descriptors
    writeEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kReportFd + 1);
    ::close(fds[1]);
  }
  const pid_t child = Spawn(argv, env, true, {writeEnd, kReportFd});
  ::close(writeEnd);
  std::string line;
  if (child > 0) line = ReadLine(fds[0], kStartMs);
  ::close(fds[0]);
  if (line.empty()) {
    if (child > 0) StopProgram(child, 1000);
    return {-1, ""};
  }
  return {child, line};
}

// Starts an X server that picks a free display number itself (-displayfd: it creates its lock
// file atomically) and writes it to a pipe once it accepts connections: no number is guessed,
// so servers started at the same moment by other tests or other people never collide. The
// server's process id and display number, or -1.
std::pair<pid_t, int> XServer::SpawnServer(std::vector<std::string> argv, const std::map<std::string, std::string>& env) {
  argv.insert(argv.begin() + 1, {"-displayfd", std::to_string(kReportFd)});
  const auto [server, number] = SpawnReporting(argv, env);
  if (server <= 0) return {-1, -1};
  if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5) {
    StopProgram(server, 1000);
    return {-1, -1};
  }
  return {server, std::stoi(number)};
}

bool XServer::Start(int width, int height, bool resetWhenEmpty) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> argv{"Xvfb", "-screen", "0", screen, "-nolisten", "tcp"};
  if (!resetWhenEmpty) argv.push_back("-noreset");
  const auto [server, number] = SpawnServer(argv, {});
  if (server <= 0) return false;
  xvfb_ = server;
  display_ = number;
  if (WaitUntilReady(kStartMs)) return true;
  Stop();
  return false;
}

bool XServer::StartResizable(int width, int height) {
  // Xvfb keeps one fixed screen size; Xephyr, shown in a window of a larger Xvfb, offers the
  // usual display modes through RandR (`xrandr -s 1024x768`), as a real monitor does.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height);
  return StartNested("1600x1200x24", {"-screen", screen, "-resizeable"});
}

namespace {
// Xorg with its dummy video driver: no device, no input devices of its own (the tests type
// through XTEST), no switching of consoles; a framebuffer large enough for two 1920 x 1080
// displays side by side or one above the other. Its displays prefer 1280 x 1024, the size the
// tests give them, and DUMMY2, a television, 1280 x 720: window managers that set up the monitors
// themselves as they start or as one comes (mutter, muffin) take each output's preferred mode.
constexpr const char* kDummyConfig = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 512000
  Option "Monitor-DUMMY0" "display"
  Option "Monitor-DUMMY1" "display"
  Option "Monitor-DUMMY2" "television"
EndSection
Section "Monitor"
  Identifier "display"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
  Option "PreferredMode" "1280x1024"
EndSection
Section "Monitor"
  Identifier "television"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1280x720" 74.25 1280 1390 1430 1650 720 725 730 750 +hsync +vsync
  Option "PreferredMode" "1280x720"
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "display"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4000 2000
  EndSubSection
EndSection
)";
constexpr const char* kDummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// The first error line Xorg wrote to its log ("(EE) ..."), or "".
std::string FirstError(const std::string& log) {
  std::ifstream file(log);
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("(EE)", 0) == 0 && line.size() > 5) return line;
  }
  return {};
}

std::string ModeName(const QRect& area) {
  return std::to_string(area.width()) + "x" + std::to_string(area.height());
}
}  // namespace

std::string XServer::StartRandR(int width, int height) {
  if (FindProgram("Xorg").empty()) return "Xorg is not installed (xserver-xorg-core)";
  if (::access(kDummyDriver, R_OK) != 0)
    return "Xorg's dummy video driver is not installed (xserver-xorg-video-dummy)";
  char dir[] = "/tmp/pippadoon-xorg-XXXXXX";
  if (::mkdtemp(dir) == nullptr) return "no folder for Xorg's configuration";
  xorgDir_ = dir;
  const std::string config = xorgDir_ + "/xorg.conf", log = xorgDir_ + "/Xorg.log";
  {
    std::ofstream file(config);
    file << kDummyConfig;
    if (!file.flush() || ::mkdir((xorgDir_ + "/xorg.conf.d").c_str(), 0700) != 0)
      return "Xorg's configuration could not be written";
  }
  // Its own configuration folder (empty): none of the machine's own snippets applies.
  const auto [server, number] =
      SpawnServer({"Xorg", "-config", config, "-configdir", xorgDir_ + "/xorg.conf.d", "-logfile", log,
                   "-nolisten", "tcp", "-noreset", "-novtswitch", "-sharevts"},
                  {});
  if (server <= 0) {
    std::string why = "Xorg did not start";
    if (::geteuid() != 0) why += " (it needs root here)";
    const std::string error = FirstError(log);
    return error.empty() ? why : why + ": " + error;
  }
  xvfb_ = server;
  display_ = number;
  std::string why;
  if (!WaitUntilReady(kStartMs)) {
    why = "Xorg does not accept connections";
  } else if (!(why = SetMonitors({{0, QRect(0, 0, width, height), true}})).empty()) {
    why = "Xorg's first monitor: " + why;
  }
  if (!why.empty()) Stop();
  return why;
}

std::string XServer::SetMonitors(const std::vector<Monitor>& on) const {
  std::vector<std::string> args;
  for (const Monitor& m : on) {
    const std::string name = "DUMMY" + std::to_string(m.output), mode = ModeName(m.area);
    // The configuration's modes, or the dummy driver's own.
    if (RunTool("xrandr", {"--addmode", name, mode}) != 0) return "no mode " + mode + " for " + name;
    args.insert(args.end(), {"--output", name, "--mode", mode, "--pos",
                             std::to_string(m.area.x()) + "x" + std::to_string(m.area.y())});
    if (m.primary) args.push_back("--primary");
  }
  return RunTool("xrandr", args) == 0 ? std::string() : "xrandr could not show the monitors";
}

std::vector<QRect> XServer::Monitors() const {
  std::vector<QRect> monitors;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (xcb_randr_get_monitors_reply_t* m =
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr)) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(m); it.rem > 0;
           xcb_randr_monitor_info_next(&it)) {
        const QRect area(it.data->x, it.data->y, it.data->width, it.data->height);
        monitors.insert(it.data->primary != 0 ? monitors.begin() : monitors.end(), area);
      }
      std::free(m);
    }
  }
  xcb_disconnect(c);
  return monitors;
}

std::string XServer::MonitorOff(int output) const {
  const std::string name = "DUMMY" + std::to_string(output);
  return RunTool("xrandr", {"--output", name, "--off"}) == 0 ? std::string()
                                                             : "xrandr could not turn " + name + " off";
}

bool XServer::StartNested(const std::string& hostScreen, const std::vector<std::string>& screens) {
  const auto [host, hostNumber] = SpawnServer({"Xvfb", "-screen", "0", hostScreen, "-nolisten", "tcp", "-noreset"}, {});
  if (host <= 0) return false;
  hostXvfb_ = host;
  std::vector<std::string> argv{"Xephyr"};
  argv.insert(argv.end(), screens.begin(), screens.end());
  argv.insert(argv.end(), {"-nolisten", "tcp", "-noreset"});
  const auto [nested, number] = SpawnServer(argv, {{"DISPLAY", ":" + std::to_string(hostNumber)}});
  if (nested > 0) {
    xvfb_ = nested;
    display_ = number;
    if (WaitUntilReady(kStartMs)) return true;
  }
  Stop();
  return false;
}

std::string XServer::NameOf(WindowManager wm) {
  switch (wm) {
    case WindowManager::kOpenbox:
      return "Openbox";
    case WindowManager::kXfwm4:
    case WindowManager::kXfwm4WithoutCompositor:
      return "Xfwm4";
    case WindowManager::kMetacity:
      return "Metacity";
    case WindowManager::kMutter:
      return "Mutter";
    case WindowManager::kMarco:
      return "Metacity (Marco)";
    case WindowManager::kMuffin:
      return "Mutter (Muffin)";
    case WindowManager::kIcewm:
      return "IceWM";
    case WindowManager::kKwin:
      return "KWin";
    case WindowManager::kI3:
      return "i3";
    case WindowManager::kNone:
      return "";
  }
  return "";
}

// A session bus of the window manager's own: xfwm4 reads its settings through one (it ends at
// once without), the others of the GNOME line (metacity, mutter, marco, muffin) look for the
// session's services on it, and kwin has its shortcuts read by the key daemon the bus starts
// (kglobalaccel), which needs the display. The services it starts get the window manager's
// environment, as a session's bus has the session's. It ends with Stop; the services it started
// (xfwm4's settings daemon, kwin's key daemon) end when it or the X server goes.
bool XServer::StartSessionBus(const std::map<std::string, std::string>& env) {
  if (bus_ > 0) return true;
  const auto [bus, address] = SpawnReporting(
      {"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(kReportFd)}, env);
  bus_ = bus;
  busAddress_ = address;
  return bus_ > 0;
}

bool XServer::MakeSessionHome() {
  if (!sessionHome_.empty()) return true;
  char path[] = "/tmp/pippadoon-wm-home-XXXXXX";
  if (::mkdtemp(path) == nullptr) return false;
  sessionHome_ = path;
  for (const char* folder : {"/.config", "/.local", "/.local/share", "/.cache", "/runtime"}) {
    if (::mkdir((sessionHome_ + folder).c_str(), 0700) != 0) return false;
  }
  return true;
}

bool XServer::StartWindowManager(WindowManager wm) {
  if (wm == WindowManager::kNone) return true;
  std::vector<std::string> argv;
  // A home of its own: the window manager reads the defaults its package installs (the
  // shortcuts the tests press are those), whatever the user running the tests has set, and
  // what it writes (kwin its settings, its key daemon the shortcuts) stays with this server.
  if (!MakeSessionHome()) return false;
  // Without the accessibility bus: a session starts it once for all its programs, and its
  // daemons would outlive a test that started them through the window manager. The toolkit's
  // X11 platform for kwin and its key daemon, as in a session (the tests' own is offscreen).
  std::map<std::string, std::string> env{{"DISPLAY", DisplayName()},
                                         {"NO_AT_BRIDGE", "1"},
                                         {"QT_QPA_PLATFORM", "xcb"},
                                         {"HOME", sessionHome_},
                                         {"XDG_CONFIG_HOME", sessionHome_ + "/.config"},
                                         {"XDG_DATA_HOME", sessionHome_ + "/.local/share"},
                                         {"XDG_CACHE_HOME", sessionHome_ + "/.cache"},
                                         {"XDG_RUNTIME_DIR", sessionHome_ + "/runtime"}};
  switch (wm) {
    case WindowManager::kOpenbox:
      argv = {"openbox"};
      break;
    case WindowManager::kXfwm4:
      argv = {"xfwm4"};
      break;
    case WindowManager::kXfwm4WithoutCompositor:
      argv = {"xfwm4", "--compositor=off"};
      break;
    case WindowManager::kMetacity:
      argv = {"metacity", "--sm-disable"};
      break;
    case WindowManager::kMutter:
      argv = {"mutter", "--x11", "--sm-disable"};
      break;
    case WindowManager::kMarco:
      argv = {"marco", "--sm-disable"};
      break;
    case WindowManager::kMuffin:
      argv = {"muffin", "--sm-disable"};
      break;
    case WindowManager::kI3: {
      // A configuration of its own, so i3 asks nothing (its wizard runs only without one):
      // i3's defaults with the default configuration's font and status bar (a panel the desk
      // must cover), without its key bindings and the programs it starts.
      i3Config_ = sessionHome_ + "/i3-config";
      const int fd = ::open(i3Config_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) return false;
      const std::string config = "# i3 config file (v4)\nfont pango:monospace 8\nbar {\n  status_command i3status\n}\n";
      const bool written = ::write(fd, config.data(), config.size()) == static_cast<ssize_t>(config.size());
      ::close(fd);
      if (!written) return false;
      argv = {"i3", "-c", i3Config_};
      break;
    }
    case WindowManager::kIcewm:
      argv = {"icewm"};
      break;
    case WindowManager::kKwin:
      // As Plasma's session starts it; on Xvfb it composites with OpenGL on Mesa's software
      // renderer, as it would on a machine without a graphics processor.
      argv = {"kwin_x11"};
      break;
    case WindowManager::kNone:
      return true;
  }
  if (wm != WindowManager::kOpenbox && wm != WindowManager::kIcewm && wm != WindowManager::kI3) {
    if (!StartSessionBus(env)) return false;
    env["DBUS_SESSION_BUS_ADDRESS"] = busAddress_;
  }
  // Managing: the window manager names its check window on the root window (and is the
  // process this object started, not one that happened to be there). One that ends at once
  // is started again (seen once under heavy load, without a message).
  const std::string name = NameOf(wm);
  for (int attempt = 0; attempt < 3; ++attempt) {
    wm_ = Spawn(argv, env, true);
    if (wm_ <= 0) return false;
    // And done with its start: it answers a round trip, where it offers one. A request that
    // reached openbox while it was starting may lie unhandled until the next one comes, so the
    // round trip is asked again until it is answered.
    const bool named =
        WaitFor([&] { return !Running(wm_) || WindowManagerName().rfind(name, 0) == 0; }, kStartMs) && Running(wm_);
    const auto answers = [&] { return RoundTrip(kRoundTripRetryMs) != RoundTripAnswer::kNoAnswer; };
    if (named && WaitFor([&] { return !Running(wm_) || answers(); }, kStartMs) && Running(wm_)) return true;
    StopProgram(wm_, 1000);
    wm_ = -1;
  }
  return false;
}

pid_t XServer::StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::map<std::string, std::string>& env) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::map<std::string, std::string> all{{"DISPLAY", DisplayName()}, {"QT_QPA_PLATFORM", "xcb"}};
  for (const auto& [k, v] : env) all[k] = v;
  pid_t pid = Spawn(argv, all, false);
  if (pid > 0) programs_.push_back(pid);
  return pid;
}

int XServer::StopProgram(pid_t pid, int graceMs) {
  if (pid <= 0) return -1;
  if (Reaped(pid, false)) return exited_[pid];
  ::kill(pid, SIGTERM);
  for (int waited = 0; waited < graceMs; waited += 20) {
    if (Reaped(pid, false)) return exited_[pid];
    SleepMs(20);
  }
  ::kill(pid, SIGKILL);
  return Reaped(pid, true) ? exited_[pid] : -1;
}

void XServer::Stop() {
  ReleaseKeyboard();
  if (otherClient_ != nullptr) {
    xcb_disconnect(static_cast<xcb_connection_t*>(otherClient_));
    otherClient_ = nullptr;
  }
  for (pid_t p : programs_) StopProgram(p);
  programs_.clear();
  if (wm_ > 0) StopProgram(wm_);
  wm_ = -1;
  if (bus_ > 0) StopProgram(bus_);
  bus_ = -1;
  busAddress_.clear();
  if (xvfb_ > 0) StopProgram(xvfb_);
  xvfb_ = -1;
  if (hostXvfb_ > 0) StopProgram(hostXvfb_);
  hostXvfb_ = -1;
  if (!xorgDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(xorgDir_, ignored);
  }
  xorgDir_.clear();
  display_ = -1;
  i3Config_.clear();
  if (!sessionHome_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(sessionHome_, ignored);
  }
  sessionHome_.clear();
}

QImage XServer::Screenshot() const {
  if (display_ < 0) return QImage();
  std::string name = DisplayName();
  xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    return QImage();
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  QImage result;
  xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                screen->width_in_pixels, screen->height_in_pixels, ~0u);
  if (xcb_get_image_reply_t* reply = xcb_get_image_reply(c, cookie, nullptr)) {
    int w = screen->width_in_pixels;
    int h = screen->height_in_pixels;
    int len = xcb_get_image_data_length(reply);
    // A 24-bit Xvfb screen keeps 32 bits per pixel, blue-green-red-unused in memory on this
    // (little-endian) machine: the layout of QImage::Format_RGB32.
    if (reply->depth == 24 && len == w * h * 4) {
      QImage image(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32);
      result = image.copy();
    }
    std::free(reply);
  }
  xcb_disconnect(c);
  return result;
}

int XServer::Xdotool(const std::vector<std::string>& args) const {
  return RunTool("xdotool", args);
}

int XServer::RunTool(const std::string& program, const std::vector<std::string>& args) const {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t pid = Spawn(argv, {{"DISPLAY", DisplayName()}}, true);
  if (pid <= 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  xcb_atom_t atom = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// Reads the events that come on `c` until one is `wanted`, the connection breaks or the time runs
// out; true when one came.
template <class Wanted>
bool WaitForEvent(xcb_connection_t* c, Wanted wanted, int timeoutMs) {
  bool came = false;
  XServer::WaitFor([&] {
    if (xcb_connection_has_error(c) != 0) return true;
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      came = came || wanted(e);
      std::free(e);
    }
    return came;
  }, timeoutMs);
  return came;
}

int Grab(xcb_connection_t* c) {
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_grab_keyboard_reply_t* r = xcb_grab_keyboard_reply(
      c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
  int status = r != nullptr ? r->status : -1;
  std::free(r);
  return status;
}

void Collect(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, const std::string& name,
             std::vector<XServer::WindowInfo>& out) {
  xcb_get_window_attributes_reply_t* attrs =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
  bool viewable = attrs != nullptr && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attrs);
  if (!viewable) return;
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr);
  if (p != nullptr) {
    std::string wmName(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
    if (wmName == name) {
      xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
      xcb_translate_coordinates_reply_t* t =
          xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
      if (g != nullptr && t != nullptr) out.push_back({w, t->dst_x, t->dst_y, g->width, g->height});
      std::free(g);
      std::free(t);
    }
    std::free(p);
  }
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
  if (tree == nullptr) return;
  xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) Collect(c, root, children[i], name, out);
  std::free(tree);
}
}  // namespace

bool XServer::PaintRoot(uint32_t rgb) const {
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    return false;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // A small tile in the colour: the root's background, and the pixmap compositing window managers
  // draw as the desktop's picture (_XROOTPMAP_ID). It outlives this connection.
  const xcb_pixmap_t tile = xcb_generate_id(c);
  xcb_create_pixmap(c, screen->root_depth, tile, screen->root, 8, 8);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, tile, XCB_GC_FOREGROUND, &rgb);
  const xcb_rectangle_t all{0, 0, 8, 8};
  xcb_poly_fill_rectangle(c, tile, gc, 1, &all);
  xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &tile);
  for (const char* property : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, Atom(c, property), XCB_ATOM_PIXMAP, 32, 1,
                        &tile);
  xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
  xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
  xcb_free_gc(c, gc);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  const bool ok = xcb_connection_has_error(c) == 0;
  xcb_disconnect(c);
  return ok;
}

int XServer::TryGrabKeyboard() const {
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  int status = -1;
  if (xcb_connection_has_error(c) == 0) {
    status = Grab(c);
    if (status == XCB_GRAB_STATUS_SUCCESS) xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
  }
  xcb_disconnect(c);
  return status;
}

bool XServer::HoldKeyboard() {
  ReleaseKeyboard();
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) != 0 || Grab(c) != XCB_GRAB_STATUS_SUCCESS) {
    xcb_disconnect(c);
    return false;
  }
  keyboardHolder_ = c;
  return true;
}

void XServer::ReleaseKeyboard() {
  if (keyboardHolder_ == nullptr) return;
  auto* c = static_cast<xcb_connection_t*>(keyboardHolder_);
  xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
  xcb_flush(c);
  xcb_disconnect(c);
  keyboardHolder_ = nullptr;
}

std::vector<XServer::WindowInfo> XServer::WindowsNamed(const std::string& name) const {
  std::vector<WindowInfo> out;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Collect(c, root, root, name, out);
  }
  xcb_disconnect(c);
  return out;
}

uint32_t XServer::ActiveWindow() const {
  uint32_t active = 0;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (p != nullptr && xcb_get_property_value_length(p) == 4) {
      active = *static_cast<uint32_t*>(xcb_get_property_value(p));
    }
    std::free(p);
  }
  xcb_disconnect(c);
  return active;
}

uint32_t XServer::InputFocus() const {
  uint32_t focus = 0;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    if (xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
      focus = f->focus;
      std::free(f);
    }
  }
  xcb_disconnect(c);
  return focus;
}

uint32_t XServer::OpenOtherClientWindow(int x, int y, int width, int height, const std::string& name,
                                        const std::vector<std::string>& states, const std::string& type) {
  if (otherClient_ == nullptr) {
    xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
    if (xcb_connection_has_error(c) != 0) {
      xcb_disconnect(c);
      return 0;
    }
    otherClient_ = c;
  }
  auto* c = static_cast<xcb_connection_t*>(otherClient_);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t w = xcb_generate_id(c);
  const uint32_t values[] = {screen->white_pixel};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL, values);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(name.size()), name.data());
  // Where it asked to be: a window manager places new windows as it likes otherwise.
  uint32_t hints[18] = {1 | 2};  // user-specified position and size
  hints[1] = static_cast<uint32_t>(x);
  hints[2] = static_cast<uint32_t>(y);
  hints[3] = static_cast<uint32_t>(width);
  hints[4] = static_cast<uint32_t>(height);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
  std::vector<xcb_atom_t> atoms;
  for (const std::string& state : states) atoms.push_back(Atom(c, ("_NET_WM_STATE_" + state).c_str()));
  if (!atoms.empty()) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
  }
  if (!type.empty()) {
    const xcb_atom_t windowType = Atom(c, ("_NET_WM_WINDOW_TYPE_" + type).c_str());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &windowType);
  }
  xcb_map_window(c, w);
  xcb_flush(c);
  return w;
}

void* XServer::WatchStructure(uint32_t window) const {
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the selection holds before the action runs.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return c;
}

bool XServer::WaitForUnmap(void* watch, uint32_t window, int timeoutMs) const {
  auto* c = static_cast<xcb_connection_t*>(watch);
  const bool unmapped = WaitForEvent(c, [&](const xcb_generic_event_t* e) {
    return (e->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
           reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window == window;
  }, timeoutMs);
  xcb_disconnect(c);
  return unmapped;
}

bool XServer::Viewable(uint32_t window) const {
  bool viewable = false;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    viewable = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
  }
  xcb_disconnect(c);
  return viewable;
}

std::string XServer::WindowManagerName() const {
  std::string name;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t check = XCB_WINDOW_NONE;
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (p != nullptr && xcb_get_property_value_length(p) == 4) check = *static_cast<xcb_window_t*>(xcb_get_property_value(p));
    std::free(p);
    if (check != XCB_WINDOW_NONE) {
      p = xcb_get_property_reply(
          c, xcb_get_property(c, 0, check, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 0, 64), nullptr);
      if (p != nullptr) {
        name.assign(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
      }
      std::free(p);
    }
  }
  xcb_disconnect(c);
  return name;
}

bool XServer::WindowManagerRoundTrip(int timeoutMs) const {
  return RoundTrip(timeoutMs) == RoundTripAnswer::kAnswered;
}

XServer::RoundTripAnswer XServer::RoundTrip(int timeoutMs) const {
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  RoundTripAnswer answer = RoundTripAnswer::kNotOffered;
  if (xcb_connection_has_error(c) == 0) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool offered = false;
    if (p != nullptr && p->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
      offered = std::find(atoms, atoms + xcb_get_property_value_length(p) / 4, request) !=
                atoms + xcb_get_property_value_length(p) / 4;
    }
    std::free(p);
    if (offered) {
      // A window never mapped: the window manager writes its extents and does nothing else.
      const xcb_window_t w = xcb_generate_id(c);
      const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        screen->root_visual, XCB_CW_EVENT_MASK, &mask);
      xcb_client_message_event_t e{};
      e.response_type = XCB_CLIENT_MESSAGE;
      e.format = 32;
      e.window = w;
      e.type = request;
      xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&e));
      xcb_flush(c);
      const bool answered = WaitForEvent(c, [&](const xcb_generic_event_t* e) {
        return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
               reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == extents;
      }, timeoutMs);
      answer = answered ? RoundTripAnswer::kAnswered : RoundTripAnswer::kNoAnswer;
    }
  }
  xcb_disconnect(c);
  return answer;
}

void XServer::RequestClose(uint32_t window) const {
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(c, "_NET_CLOSE_WINDOW");
    e.data.data32[0] = XCB_CURRENT_TIME;
    e.data.data32[1] = 2;  // from a pager or task bar: the window manager always obeys it
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    // A round trip: the window manager has the request before any input the test sends next.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
  xcb_disconnect(c);
}

std::vector<uint32_t> XServer::Property32(uint32_t window, const std::string& name) const {
  std::vector<uint32_t> values;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(c, name.c_str()), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (p != nullptr && p->format == 32) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(p));
      values.assign(data, data + xcb_get_property_value_length(p) / 4);
    }
    std::free(p);
  }
  xcb_disconnect(c);
  return values;
}

bool XServer::KeptAbove(const std::string& name) const {
  const std::vector<WindowInfo> windows = WindowsNamed(name);
  bool kept = !windows.empty();
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    auto atoms = [c](xcb_window_t window, const char* property) {
      std::vector<xcb_atom_t> values;
      xcb_get_property_reply_t* p = xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, Atom(c, property), XCB_ATOM_ATOM, 0, 1024), nullptr);
      if (p != nullptr && p->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
        values.assign(data, data + xcb_get_property_value_length(p) / 4);
      }
      std::free(p);
      return values;
    };
    auto holds = [](const std::vector<xcb_atom_t>& atoms, xcb_atom_t a) {
      return std::find(atoms.begin(), atoms.end(), a) != atoms.end();
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t fullScreen = Atom(c, "_NET_WM_STATE_FULLSCREEN");
    if (holds(atoms(root, "_NET_SUPPORTED"), above)) {
      for (const WindowInfo& w : windows) {
        const std::vector<xcb_atom_t> states = atoms(w.id, "_NET_WM_STATE");
        kept = kept && (holds(states, above) || holds(states, fullScreen));
      }
    }
  } else {
    kept = false;
  }
  xcb_disconnect(c);
  return kept;
}

std::optional<std::string> XServer::SelectionText(const std::string& selection, int timeoutMs) const {
  std::optional<std::string> text;
  xcb_connection_t* c = xcb_connect(DisplayName().c_str(), nullptr);
  if (xcb_connection_has_error(c) == 0) {
    // The owner writes its answer into a property of a window of the asker's.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t asker = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, asker, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t into = Atom(c, "PIPPADOON_TEST_SELECTION");
    xcb_convert_selection(c, asker, Atom(c, selection.c_str()), Atom(c, "UTF8_STRING"), into, XCB_CURRENT_TIME);
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!text && std::chrono::steady_clock::now() < deadline && xcb_connection_has_error(c) == 0) {
      xcb_generic_event_t* e = xcb_poll_for_event(c);
      if (e == nullptr) {
        SleepMs(10);
        continue;
      }
      if ((e->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
        // The server answers for a selection without owner; the owner answers with property
        // None when it refuses.
        text = std::string();
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
        if (notify->property != XCB_NONE) {
          xcb_get_property_reply_t* p = xcb_get_property_reply(
              c, xcb_get_property(c, 1, asker, notify->property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
          if (p != nullptr && p->format == 8) {
            text->assign(static_cast<const char*>(xcb_get_property_value(p)),
                         static_cast<size_t>(xcb_get_property_value_length(p)));
          }
          std::free(p);
        }
      }
      std::free(e);
    }
  }
  xcb_disconnect(c);
  return text;
}

void XServer::KillServerOnly() {
  if (xvfb_ <= 0) return;
  ::kill(xvfb_, SIGKILL);
  Reaped(xvfb_, true);
  xvfb_ = -1;
}

}  // namespace testing_support
