#include "support/XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {
bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Spawns `argv[0]` (searched in PATH) with the current environment plus `extra`.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra,
            bool quiet) {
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

bool XServer::Start(int width, int height) {
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int n = 90; n < 190; ++n) {
    if (Exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    display_ = n;
    xvfb_ = Spawn({"Xvfb", DisplayName(), "-screen", "0", screen, "-nolisten", "tcp"}, {}, true);
    if (xvfb_ > 0 && WaitUntilReady(10000)) return true;
    // Another server took the number first, or Xvfb failed: try the next one.
    if (xvfb_ > 0) StopProgram(xvfb_, 1000);
    xvfb_ = -1;
  }
  display_ = -1;
  return false;
}

bool XServer::StartWindowManager() {
  wm_ = Spawn({"openbox"}, {{"DISPLAY", DisplayName()}}, true);
  SleepMs(500);
  return Running(wm_);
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
  for (pid_t p : programs_) StopProgram(p);
  programs_.clear();
  if (wm_ > 0) StopProgram(wm_);
  wm_ = -1;
  if (xvfb_ > 0) StopProgram(xvfb_);
  xvfb_ = -1;
  display_ = -1;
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
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t pid = Spawn(argv, {{"DISPLAY", DisplayName()}}, true);
  if (pid <= 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
