// The real program on a Wayland session: weston on its headless back-end with XWayland, the
// session's variables set as a login manager sets them, the toolkit's Wayland platform
// installed. The lock is an X11 lock, so the program runs through XWayland: its windows are X11
// windows there, it asks the compositor to let it grab the keyboard (a _XWAYLAND_MAY_GRAB_KEYBOARD
// message naming its window, before the grab) and holds the grab, and its terminal says how far
// the lock holds on such a session. A platform the user chose himself is kept, and the terminal
// says the lock does not work with it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "parental/LockNotice.h"
#include "parental/ParentalTexts.h"
#include "support/DeskOnScreen.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"
#include "support/WestonSession.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::XServer;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The _XWAYLAND_MAY_GRAB_KEYBOARD messages sent to the root window, seen as the compositor's
// window manager sees them (they go to the root's SubstructureRedirect and SubstructureNotify
// listeners): the windows they name, with data 1 (may grab).
class MayGrabMessages {
 public:
  explicit MayGrabMessages(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(c_) != 0) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root, XCB_CW_EVENT_MASK, &mask);
    const char* name = "_XWAYLAND_MAY_GRAB_KEYBOARD";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr);
    if (atom != nullptr) type_ = atom->atom;
    std::free(atom);
  }
  ~MayGrabMessages() { xcb_disconnect(c_); }
  MayGrabMessages(const MayGrabMessages&) = delete;
  MayGrabMessages& operator=(const MayGrabMessages&) = delete;

  bool Watching() const { return xcb_connection_has_error(c_) == 0 && type_ != XCB_ATOM_NONE; }

  // The windows named so far with "may grab".
  const std::set<uint32_t>& Named() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->type == type_ && m->format == 32 && m->data.data32[0] == 1) named_.insert(m->window);
      }
      std::free(e);
    }
    return named_;
  }

 private:
  xcb_connection_t* c_;
  xcb_atom_t type_ = XCB_ATOM_NONE;
  std::set<uint32_t> named_;
};

class WaylandSession : public testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe, nullptr);
    exe_ = exe;
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    prefs.UseStandardSecurity = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    fs::create_directories(scratch_ / "home/Documents");
    ASSERT_TRUE(StartWeston()) << weston_.Log();
    x_.UseServer(weston_.XDisplayNumber());
  }

  virtual bool StartWeston() { return weston_.Start(kScreenWidth, kScreenHeight); }

  // Starts the program in the session, with `platform` as QT_QPA_PLATFORM (kUnset: none) and
  // the test's own variables on top.
  bool Start(ProgramRun& run, const std::string& platform, std::map<std::string, std::string> more = {}) {
    std::map<std::string, std::string> env = weston_.ClientEnvironment();
    env["HOME"] = scratch_ / "home";
    env["XDG_CONFIG_HOME"] = scratch_ / "home/.config";
    env["QT_QPA_PLATFORM"] = platform;
    for (const auto& [k, v] : more) env[k] = v;
    return run.Start(exe_, {}, env, scratch_ / "stderr");
  }

  // The program's windows on XWayland: the backdrop over the whole screen and the main window.
  std::set<uint32_t> DeskWindows() const {
    std::set<uint32_t> ids;
    bool backdrop = false, main = false;
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      backdrop |= w.width == kScreenWidth && w.height == kScreenHeight;
      main |= w.width == 1024 && w.height == 768;
      ids.insert(w.id);
    }
    return backdrop && main ? ids : std::set<uint32_t>{};
  }

  std::string exe_;
  testing_support::ScratchDir scratch_;
  testing_support::WestonSession weston_;
  XServer x_;  // queries XWayland; started by weston
};

TEST_F(WaylandSession, TheLockedDeskRunsThroughXWaylandAndAsksForTheKeyboard) {
  MayGrabMessages messages(x_.DisplayName());
  ASSERT_TRUE(messages.Watching());
  ProgramRun run;
  ASSERT_TRUE(Start(run, ProgramRun::kUnset));
  // Said at once, before the desk is left to the child.
  EXPECT_TRUE(run.WaitForStderr(pd::kWaylandTerminalLine, XServer::kStartMs)) << run.Stderr();

  std::set<uint32_t> desk;
  ASSERT_TRUE(XServer::WaitFor([&] { return !(desk = DeskWindows()).empty() || !run.Running(); }, XServer::kStartMs) &&
              run.Running())
      << "no backdrop and main window on XWayland\n"
      << run.Stderr();
  // Standard security: the keyboard is held, after the compositor was asked for it for a
  // window of the desk.
  std::set<uint32_t> named;
  EXPECT_TRUE(XServer::WaitFor(
      [&] {
        named = messages.Named();
        return !named.empty() && x_.TryGrabKeyboard() == XCB_GRAB_STATUS_ALREADY_GRABBED;
      }))
      << named.size() << " windows named; grab status " << x_.TryGrabKeyboard();
  desk = DeskWindows();
  for (uint32_t window : named)
    EXPECT_EQ(desk.count(window), 1u) << "named a window not of the desk: " << window;
  EXPECT_TRUE(run.Running()) << run.Stderr();
}

// QT_QPA_PLATFORM set by the user stays: with "wayland" the program makes Wayland windows (the
// protocol log shows its toplevel titled like the desk), none on XWayland, and the terminal says
// that the lock does not work with that setting, and what to change.
TEST_F(WaylandSession, APlatformTheUserChoseIsKept) {
  ProgramRun run;
  ASSERT_TRUE(Start(run, "wayland", {{"WAYLAND_DEBUG", "client"}}));
  EXPECT_TRUE(run.WaitForStderr(pd::LockNotice::TerminalLine(true, "wayland"), XServer::kStartMs))
      << run.Stderr().substr(0, 4000);
  ASSERT_TRUE(run.WaitForStderr("set_title(\"Pippadoon\")", XServer::kStartMs)) << run.Stderr().substr(0, 4000);
  EXPECT_TRUE(x_.WindowsNamed("Pippadoon").empty());
  EXPECT_TRUE(run.Running());
}

// The same session on a screen the test can read: weston's X11 back-end, its output a window
// on a private Xvfb, as the child sees it.
class WaylandSessionOnScreen : public WaylandSession {
 protected:
  // Once its shell is up (its panel drawn along the top of the output), as in a session the
  // child's program starts in.
  bool StartWeston() override {
    if (!screen_.Start(kScreenWidth, kScreenHeight) ||
        !weston_.Start(kScreenWidth, kScreenHeight, XServer::kStartMs, screen_.DisplayName()))
      return false;
    auto panelDrawn = [](const QImage& shot) {
      const QRect top(0, 0, kScreenWidth, 24);
      return !shot.isNull() && testing_support::PixelsOfColour(shot, top, qRgb(0, 0, 0)) < top.width() * top.height();
    };
    return panelDrawn(screen_.WaitForScreen(panelDrawn, XServer::kStartMs));
  }

  XServer screen_;  // weston's output is a window on it
};

// What the main window shows at places of its art that are one flat colour (window
// coordinates): its corners and its blue side column. Weston places the program's windows
// itself, not where the program put them.
struct ArtPoint {
  QPoint at;
  QRgb colour;
};
constexpr ArtPoint kMainWindowArt[] = {{{4, 4}, qRgb(201, 236, 248)},
                                       {{4, 763}, qRgb(184, 111, 51)},
                                       {{1019, 4}, qRgb(74, 99, 201)},
                                       {{1019, 763}, qRgb(74, 99, 201)},
                                       {{1000, 740}, qRgb(74, 99, 201)}};

// Whether the main window at `window` shows on `shot`: at least three of its art's points,
// outside `except` (a window in front of it), and each of those as it should.
bool MainWindowShows(const QImage& shot, const QRect& window, const QRect& except) {
  int seen = 0;
  for (const ArtPoint& art : kMainWindowArt) {
    const QPoint p = window.topLeft() + art.at;
    if (except.contains(p)) continue;
    if (!shot.rect().contains(p) || !testing_support::SameColour(shot.pixel(p), art.colour)) return false;
    ++seen;
  }
  return seen >= 3;
}

// Weston takes over the main window (shown before the backdrop, as a plain window) and, later,
// the first-run assistant, and follows no raise of either: the main window stood behind the
// full-screen backdrop for good, a black screen, and the assistant behind the main window,
// where a parent could not set the program up. The desk shows, the assistant in front of it,
// with no shadow of another window of the program across them.
TEST_F(WaylandSessionOnScreen, TheDeskAndTheFirstRunAssistantShow) {
  constexpr const char* kAssistantTitle = "Pippadoon Setup Assistant";
  for (const bool firstStart : {false, true}) {
    SCOPED_TRACE(firstStart ? "a first start" : "the locked desk");
    if (firstStart) fs::remove(scratch_ / ("home/.config/" + pd::PreferencesFile::kFileName));
    ProgramRun run;
    ASSERT_TRUE(Start(run, ProgramRun::kUnset));
    QRect main, assistant;
    QImage shot;
    auto shown = [&] {
      main = assistant = QRect();
      for (const auto& w : x_.WindowsNamed("Pippadoon")) {
        if (w.width == 1024 && w.height == 768) main = QRect(w.x, w.y, w.width, w.height);
      }
      for (const auto& w : x_.WindowsNamed(kAssistantTitle)) {
        if (w.width > 100) assistant = QRect(w.x, w.y, w.width, w.height);
      }
      shot = screen_.Screenshot();
      if (main.isEmpty() || !MainWindowShows(shot, main, assistant)) return false;
      // The assistant's green back at its four corners, outside its words and art.
      return !firstStart || (!assistant.isEmpty() &&
                             testing_support::PixelsAre(shot,
                                                        {assistant.topLeft() + QPoint(5, 5),
                                                         assistant.topRight() + QPoint(-5, 5),
                                                         assistant.bottomLeft() + QPoint(5, -5),
                                                         assistant.bottomRight() - QPoint(5, 5)},
                                                        qRgb(102, 153, 102)));
    };
    const bool ok = XServer::WaitFor([&] { return shown() || !run.Running(); }, XServer::kStartMs) && run.Running();
    auto text = [](const QRect& r) {
      return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
             std::to_string(r.y());
    };
    EXPECT_TRUE(ok) << "not on weston's output as it should be (main window at " << text(main) << ", assistant at "
                    << text(assistant) << " on XWayland)\n"
                    << run.Stderr();
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"); dir != nullptr && !ok)
      shot.save(QString(dir) + (firstStart ? "/e2e-weston-first-start.png" : "/e2e-weston-desk.png"));
    // Until standard security is chosen the menu bar shows at the top edge: the untitled strip
    // there that brings it is where the program put it. Weston placed it as it liked, across the
    // desk, with the shadow it draws around a window it manages.
    if (!firstStart) continue;
    std::vector<QRect> strips;
    auto stripOnTheTopEdge = [&] {
      strips.clear();
      for (const auto& w : x_.WindowsNamed("")) {
        if (w.height == 2) strips.emplace_back(w.x, w.y, w.width, w.height);
      }
      return strips.size() == 1 && strips[0] == QRect(0, 0, kScreenWidth, 2);
    };
    EXPECT_TRUE(XServer::WaitFor(stripOnTheTopEdge))
        << strips.size() << " strips, the first at " << (strips.empty() ? "-" : text(strips[0]));
  }
}

}  // namespace
