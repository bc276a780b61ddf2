/*
 * Runs weston with XWayland for end-to-end tests. Start launches it through weston_ with either a
 * headless backend or, when outputOn names a display, an X11 backend drawing there. It then waits
 * for the log to name the XWayland display and for that display to answer a round trip. Any
 * failure ends in Stop, which sends SIGTERM, waits up to 10 s and forgets the display number.
 * ClientEnvironment hands programs under test the same socket name, runtime folder and display.
 */
#include "support/WestonSession.h"

#include <signal.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <regex>

#include "support/XServer.h"

namespace testing_support {
namespace {
// The socket name Start passes to weston and ClientEnvironment passes to clients; both must agree.
constexpr const char* kSocket = "pippadoon-wayland";
}  // namespace

WestonSession::~WestonSession() {
  Stop();
}

bool WestonSession::Start(int width, int height, int timeoutMs, const std::string& outputOn) {
  std::filesystem::create_directories(RuntimeDir());
  ::chmod(RuntimeDir().c_str(), 0700);
  // No configuration of the user's, no idle blanking; the variables of the session the test
  // runs in (an X or Wayland display of its own) are not weston's.
  const std::string backend = outputOn.empty() ? "headless-backend.so" : "x11-backend.so";
  const bool started =
      weston_.Start("weston",
                    {"--backend=" + backend, "--xwayland", "--socket=" + std::string(kSocket), "--idle-time=0",
                     "--no-config", "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                     "--log=" + scratch_ / "weston.log"},
                    {{"XDG_RUNTIME_DIR", RuntimeDir()},
                     {"WAYLAND_DISPLAY", ProgramRun::kUnset},
                     {"WAYLAND_SOCKET", ProgramRun::kUnset},
                     {"DISPLAY", outputOn.empty() ? std::string(ProgramRun::kUnset) : outputOn}},
                    scratch_ / "weston.stderr");
  if (!started) return false;
  // Example: a log line "xserver listening on display :1" sets display_ to 1.
  const std::regex listening("xserver listening on display :([0-9]+)");
  XServer::WaitFor(
      [&] {
        std::smatch found;
        const std::string log = Log();
        if (std::regex_search(log, found, listening)) display_ = std::stoi(found[1]);
        // Also stops waiting when weston has exited, since the line will never come.
        return display_ >= 0 || !weston_.Running();
      },
      timeoutMs);
  // The first connection starts XWayland; it counts once the server has answered on it.
  const std::string name = ":" + std::to_string(display_);
  // With no display number found, it does not try to connect at all.
  const bool answers =
      display_ >= 0 && XServer::WaitFor(
                           [&] {
                             xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
                             bool ok = xcb_connection_has_error(c) == 0;
                             if (ok) {
                               std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
                               ok = xcb_connection_has_error(c) == 0;
                             }
                             xcb_disconnect(c);
                             // Returns true when weston has died too, ending the wait early; the
                             // Running check below then fails Start.
                             return ok || !weston_.Running();
                           },
                           timeoutMs);
  // A display that answered is not enough: weston must still be running.
  if (answers && weston_.Running()) return true;
  Stop();
  return false;
}

void WestonSession::Stop() {
  // Weston ends its XWayland and its own clients when it ends.
  if (weston_.Running()) {
    weston_.Signal(SIGTERM);
    weston_.WaitForExit(10000);
  }
  // Reset on every Stop, so a failed Start leaves display_ at -1.
  display_ = -1;
}

std::map<std::string, std::string> WestonSession::ClientEnvironment() const {
  return {{"WAYLAND_DISPLAY", kSocket},
          {"XDG_RUNTIME_DIR", RuntimeDir()},
          {"XDG_SESSION_TYPE", "wayland"},
          {"DISPLAY", ":" + std::to_string(display_)}};
}

std::string WestonSession::Log() const {
  // An empty string when weston has written no log yet.
  return ScratchDir::Read(scratch_ / "weston.log");
}

}  // namespace testing_support
