#include "platform/session/DisplayConnection.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/session/ToolkitX11Connection.h"

namespace pf {

const char* const DisplayConnection::kLostLine =
    "pippadoon: the connection to the X server was lost; quitting";

namespace {

QtMessageHandler previousHandler = nullptr;
xcb_connection_t* probe = nullptr;  // kept open until the toolkit has connected
constexpr int kConnectAttempts = 15;
constexpr useconds_t kConnectRetryMicroseconds = 100 * 1000;

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The toolkit's xcb plug-in says this right before it calls exit(1) from inside its event
  // processing. The connection's own error state confirms it.
  if (text.startsWith(QLatin1String("The X11 connection broke"))) {
    xcb_connection_t* c = ToolkitX11Connection();
    if (c == nullptr || xcb_connection_has_error(c) != 0) {
      std::fprintf(stderr, "%s\n", DisplayConnection::kLostLine);
      std::fflush(stderr);
      // No destructor may run now: every window, timer and the toolkit itself would talk to
      // a connection that is gone. Nothing of the program outlives the process.
      ::_exit(1);
    }
  }
  if (previousHandler != nullptr) previousHandler(type, context, text);
}

}  // namespace

std::string DisplayConnection::ProblemBeforeStart(bool x11) {
  if (!x11) return {};
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "pippadoon: cannot start: no display (DISPLAY is not set)";
  // A server that is resetting (its last client just left) drops the clients that reach it
  // meanwhile: a connection counts only once a request has been answered on it, and a failed
  // one is tried again for a short while.
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    if (attempt > 0) ::usleep(kConnectRetryMicroseconds);
    int screen = 0;
    xcb_connection_t* c = xcb_connect(display, &screen);
    if (xcb_connection_has_error(c) == 0) {
      std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
      if (xcb_connection_has_error(c) == 0) {
        EndProbe();
        probe = c;
        return {};
      }
    }
    xcb_disconnect(c);
  }
  return std::string("pippadoon: cannot start: cannot connect to the X display \"") + display + "\"";
}

void DisplayConnection::EndProbe() {
  if (probe != nullptr) xcb_disconnect(probe);
  probe = nullptr;
}

void DisplayConnection::ExitOnLoss() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  previousHandler = qInstallMessageHandler(OnToolkitMessage);
}

}  // namespace pf
