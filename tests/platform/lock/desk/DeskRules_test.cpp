// The desk keeper's decisions, one row per habit of a window manager: a scene as the keeper
// sees it, looked at one or more times, and the requests each look must give. A still screen
// gives none.
#include "platform/lock/desk/DeskRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/lock/desk/DeskWakeUps.h"

namespace pf {

void PrintTo(const DeskRequest& r, std::ostream* out) {
  *out << DeskRequest::NameOf(r.kind) << "(" << std::hex << r.window;
  if (r.kind == DeskRequest::Kind::kWriteTransient) *out << " -> " << r.other;
  if (r.kind == DeskRequest::Kind::kMove) *out << std::dec << " to " << r.x << "," << r.y;
  if (r.kind == DeskRequest::Kind::kCover) *out << " below " << r.other;
  if (r.kind == DeskRequest::Kind::kCoverAbove) *out << " above " << r.other;
  if (r.kind == DeskRequest::Kind::kAskFullScreenOn) *out << std::dec << " on head " << r.x;
  if (r.kind == DeskRequest::Kind::kCover || r.kind == DeskRequest::Kind::kCoverAbove ||
      r.kind == DeskRequest::Kind::kMoveFullScreen || r.kind == DeskRequest::Kind::kPlace)
    *out << std::dec << " over " << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
  *out << ")";
}

namespace {

using Kind = DeskRequest::Kind;
using Map = DeskSnapshot::Shown::Map;

// The program's windows and their frames, and another client's.
constexpr XWindowId kBackdrop = 0x1001, kBackdropFrame = 0x2001, kNewBackdropFrame = 0x2101;
constexpr XWindowId kMain = 0x1002, kMainFrame = 0x2002;
constexpr XWindowId kAssistant = 0x1003, kAssistantFrame = 0x2003;
constexpr XWindowId kPalette = 0x1004, kPaletteFrame = 0x2004;  // a window that takes no keyboard
constexpr XWindowId kStrip = 0x1005, kMenu = 0x1006;            // past the window manager
constexpr XWindowId kOther = 0x5001, kOtherFrame = 0x6001, kOtherWrapper = 0x6002;
constexpr XWindowId kPanel = 0x5002, kPopup = 0x5003;
constexpr XWindowId kTaskbar = 0x7001, kTaskbarFrame = 0x7002, kTaskbarWrapper = 0x7003;
constexpr XWindowId kCover1 = 0x1011, kCover2 = 0x1012;  // the program's covers of other monitors
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
constexpr int kMainX = 140, kMainY = 112;

DeskRequest R(Kind kind, XWindowId w, XWindowId other = 0, int x = 0, int y = 0, int width = 0,
              int height = 0) {
  return {kind, w, other, x, y, width, height};
}

DeskSnapshot::Shown Window(XWindowId id, XWindowId frame) {
  DeskSnapshot::Shown w;
  w.id = id;
  w.top = frame;
  w.map = Map::kViewable;
  w.managed = true;
  w.transientFor = kBackdrop;
  w.aboveState = true;
  w.desktop = DeskSnapshot::kAllDesktops;
  w.x = kMainX;
  w.y = kMainY;
  w.width = 1000;
  w.height = 800;
  return w;
}

// A root's child at (x, y), `width` x `height`; by default the middle of the screen, clear of the
// top edge.
DeskSnapshot::Stacked Frame(XWindowId frame, XWindowId client, bool ours, int x = kMainX, int y = kMainY,
                            int width = 1000, int height = 800) {
  DeskSnapshot::Stacked s;
  s.top = frame;
  s.ours = ours;
  s.viewable = s.onScreen = true;
  s.x = x;
  s.y = y;
  s.width = width;
  s.height = height;
  if (!ours) s.inside.push_back({client, -1, true});
  return s;
}

// A window past the window manager at (x, y), `width` x `height`.
DeskSnapshot::Stacked PastTheWindowManager(XWindowId id, bool ours, int x, int y, int width, int height) {
  DeskSnapshot::Stacked s = Frame(id, id, ours, x, y, width, height);
  s.overrideRedirect = true;
  s.inside.clear();
  return s;
}

// The locked desk, settled, under a window manager: the backdrop full-screen, the main window
// (the front one) in front of it with the keyboard, another client's window behind both.
DeskSnapshot LockedDesk() {
  DeskSnapshot s;
  s.now = 10000;
  s.screenWidth = kScreenWidth;
  s.screenHeight = kScreenHeight;
  s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = true;
  DeskSnapshot::Shown backdrop = Window(kBackdrop, kBackdropFrame);
  backdrop.backdrop = backdrop.fullScreen = backdrop.fullScreenState = true;
  backdrop.takesKeyboard = false;
  backdrop.transientFor = 0;
  backdrop.x = backdrop.y = 0;
  backdrop.width = kScreenWidth;
  backdrop.height = kScreenHeight;
  DeskSnapshot::Shown main = Window(kMain, kMainFrame);
  main.front = true;
  main.centred = true;
  s.desk = {backdrop, main};
  s.stacking = {Frame(kOtherFrame, kOther, false),
                Frame(kBackdropFrame, kBackdrop, true, 0, 0, kScreenWidth, kScreenHeight),
                Frame(kMainFrame, kMain, true)};
  s.clients = {kOther, kBackdrop, kMain};
  s.active = s.focus = kMain;
  s.activeOurs = s.focusOurs = true;
  s.currentDesktop = 0;
  return s;
}

// The first start: the first-run assistant, modal, in front of the main window.
DeskSnapshot FirstStart() {
  DeskSnapshot s = LockedDesk();
  s.desk[1].front = false;
  DeskSnapshot::Shown assistant = Window(kAssistant, kAssistantFrame);
  assistant.front = assistant.modal = true;
  s.desk.push_back(assistant);
  s.stacking.push_back(Frame(kAssistantFrame, kAssistant, true));
  s.active = s.focus = kAssistant;
  return s;
}

DeskSnapshot::Shown& Find(DeskSnapshot& s, XWindowId id) {
  for (DeskSnapshot::Shown& w : s.desk) {
    if (w.id == id) return w;
  }
  throw std::runtime_error("no such window");
}

// Puts the root's child `top` right above `below` (0: at the bottom).
void StackAbove(DeskSnapshot& s, XWindowId top, XWindowId below) {
  DeskSnapshot::Stacked moved;
  for (auto it = s.stacking.begin(); it != s.stacking.end(); ++it) {
    if (it->top == top) {
      moved = *it;
      s.stacking.erase(it);
      break;
    }
  }
  auto at = s.stacking.begin();
  if (below != 0) {
    while (at != s.stacking.end() && at->top != below) ++at;
    ++at;
  }
  s.stacking.insert(at, moved);
}

// Another client's window above the whole desk, active.
void OtherInFront(DeskSnapshot& s) {
  StackAbove(s, kOtherFrame, s.stacking.back().top);
  s.active = s.focus = kOther;
  s.activeOurs = s.focusOurs = false;
}

struct Look {
  std::function<void(DeskSnapshot&)> change;  // from the scene of the row
  std::vector<DeskRequest> expected;
  int64_t after = 100;  // ms since the look before
};

struct Row {
  const char* habit;
  std::function<DeskSnapshot()> scene;
  std::vector<Look> looks;
  // The settled desk the keeper looked at before: it wrote each window's transient hint once
  // for the backdrop's frame.
  std::function<DeskSnapshot()> before = LockedDesk;
};

void Still(DeskSnapshot&) {}

// weston: the main window left behind the backdrop.
DeskSnapshot MainBehindTheBackdrop() {
  DeskSnapshot s = LockedDesk();
  StackAbove(s, kMainFrame, 0);
  return s;
}

// weston's answers to a window left behind: a raise and an activation it does not follow, three
// new maps it answers each by activating the window, then a raise again.
std::vector<Look> NewMapsSpent() {
  const DeskRequest mapAnew = R(Kind::kMapAnew, kMain), hint = R(Kind::kWriteTransient, kMain, kBackdrop);
  return {
      {Still, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {Still, {mapAnew, hint}},
      {[](DeskSnapshot& s) { s.activeChanges = 1; }, {mapAnew, hint}},
      {[](DeskSnapshot& s) { s.activeChanges = 2; }, {mapAnew, hint}},
      {[](DeskSnapshot& s) { s.activeChanges = 3; }, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}};
}

std::vector<Look> Then(std::vector<Look> first, const std::vector<Look>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.habit;
}

void BackdropInANewFrame(DeskSnapshot& s) {
  Find(s, kBackdrop).top = kNewBackdropFrame;
  s.stacking[s.IndexOf(kBackdropFrame)].top = kNewBackdropFrame;
}

// The desk without standard security: the top-edge strip along the top of the screen, in front.
DeskSnapshot DeskWithStrip() {
  DeskSnapshot s = LockedDesk();
  s.strip = kStrip;
  s.stacking.push_back(PastTheWindowManager(kStrip, true, 0, 0, kScreenWidth, 2));
  return s;
}

// icewm's taskbar: a window of icewm's own in its panels' layer, managed (WM_STATE) but neither
// listed among the clients nor a dock window, in an override-redirect frame with a wrapper, along
// the bottom of the screen over the backdrop.
void TaskbarOverTheDesk(DeskSnapshot& s) {
  DeskSnapshot::Stacked bar =
      PastTheWindowManager(kTaskbarFrame, false, 0, kScreenHeight - 26, kScreenWidth, 26);
  bar.inside = {{kTaskbarWrapper, -1, false}, {kTaskbar, 0, true}};
  s.stacking.push_back(bar);
}

// A window manager like icewm: the old GNOME layer hint, frames past it.
DeskSnapshot UnderIcewm() {
  DeskSnapshot s = LockedDesk();
  s.supportsLayers = true;
  for (auto& st : s.stacking) st.overrideRedirect = true;
  return s;
}

// A second monitor of the same size right of the main one: the screen twice as wide. No cover
// has been made yet.
DeskSnapshot TwoMonitors() {
  DeskSnapshot s = LockedDesk();
  s.screenWidth = 2 * kScreenWidth;
  s.monitors = {{0, 0, kScreenWidth, kScreenHeight}, {kScreenWidth, 0, kScreenWidth, kScreenHeight}};
  return s;
}

// The second monitor's cover `id`, shown over `area`, right below the backdrop's frame.
void CoverShown(DeskSnapshot& s, XWindowId id, DeskSnapshot::Area area) {
  s.covers.push_back(id);
  s.stacking.insert(s.stacking.begin() + s.IndexOf(kBackdropFrame),
                    PastTheWindowManager(id, true, area.x, area.y, area.width, area.height));
}

// Two monitors, the second covered.
DeskSnapshot TwoMonitorsCovered() {
  DeskSnapshot s = TwoMonitors();
  CoverShown(s, kCover1, s.monitors[1]);
  return s;
}

// The desk's monitor at `main`, inside a 1920 x 1080 display (one that mirrors it).
DeskSnapshot InALargerDisplay(DeskSnapshot::Area main) {
  DeskSnapshot s = LockedDesk();
  s.screenWidth = 1920;
  s.screenHeight = 1080;
  s.monitors = {main, {0, 0, 1920, 1080}};
  return s;
}

DeskRequest CoverRequest(XWindowId cover, DeskSnapshot::Area area, XWindowId below = kBackdropFrame) {
  return {Kind::kCover, cover, below, area.x, area.y, area.width, area.height};
}

constexpr DeskSnapshot::Area kSecondMonitor{kScreenWidth, 0, kScreenWidth, kScreenHeight};

// Another client's panel along the top of the second monitor, between its cover and the backdrop.
DeskSnapshot PanelOverTheCover() {
  DeskSnapshot s = TwoMonitorsCovered();
  DeskSnapshot::Stacked panel = Frame(kPanel, kPanel, false, kScreenWidth, 0, kScreenWidth, 24);
  panel.inside.clear();
  panel.topHasWmState = panel.dock = true;
  s.stacking.insert(s.stacking.begin() + s.IndexOf(kBackdropFrame), panel);
  return s;
}

// The strip along the top of the main monitor, in front, on two monitors, the second covered.
DeskSnapshot StripOnTwoMonitors() {
  DeskSnapshot s = TwoMonitorsCovered();
  s.strip = kStrip;
  s.stacking.push_back(PastTheWindowManager(kStrip, true, 0, 0, kScreenWidth, 2));
  return s;
}

// The main monitor smaller than the main window (1000 x 800): a 1280 x 720 television right of
// the laptop's display, made the main one. The backdrop is full-screen on it and the laptop's
// display covered; the main window stands where the program showed it on the laptop's display.
constexpr DeskSnapshot::Area kTelevision{kScreenWidth, 0, 1280, 720};
constexpr int kOnTheTelevisionX = kScreenWidth + kMainX;
DeskSnapshot OnATelevision() {
  DeskSnapshot s = TwoMonitors();
  s.monitors = {kTelevision, {0, 0, kScreenWidth, kScreenHeight}};
  DeskSnapshot::Shown& backdrop = Find(s, kBackdrop);
  backdrop.x = kTelevision.x;
  backdrop.width = kTelevision.width;
  backdrop.height = kTelevision.height;
  DeskSnapshot::Stacked& frame = s.stacking[s.IndexOf(kBackdropFrame)];
  frame.x = kTelevision.x;
  frame.width = kTelevision.width;
  frame.height = kTelevision.height;
  CoverShown(s, kCover1, s.monitors[1]);
  return s;
}

// Where the main window stands, its frame with it.
void MainAt(DeskSnapshot& s, int x, int y) {
  DeskSnapshot::Stacked& frame = s.stacking[s.IndexOf(kMainFrame)];
  frame.x = Find(s, kMain).x = x;
  frame.y = Find(s, kMain).y = y;
}

// The desk alone on the main monitor `monitor` (the screen as large as its right and bottom
// edges), the backdrop full-screen over it, the main window `width` x `height` (the program's is
// 1024 x 768) where the program showed it before the monitor changed.
DeskSnapshot AloneOn(DeskSnapshot::Area monitor, int width = 1024, int height = 768) {
  DeskSnapshot s = LockedDesk();
  s.screenWidth = monitor.x + monitor.width;
  s.screenHeight = monitor.y + monitor.height;
  s.monitors = {monitor};
  DeskSnapshot::Shown& backdrop = Find(s, kBackdrop);
  DeskSnapshot::Stacked& backdropFrame = s.stacking[s.IndexOf(kBackdropFrame)];
  backdrop.x = backdropFrame.x = monitor.x;
  backdrop.y = backdropFrame.y = monitor.y;
  backdrop.width = backdropFrame.width = monitor.width;
  backdrop.height = backdropFrame.height = monitor.height;
  Find(s, kMain).width = s.stacking[s.IndexOf(kMainFrame)].width = width;
  Find(s, kMain).height = s.stacking[s.IndexOf(kMainFrame)].height = height;
  return s;
}

std::function<void(DeskSnapshot&)> MainAt(int x, int y) {
  return [x, y](DeskSnapshot& s) { MainAt(s, x, y); };
}

// Docked under a window manager that offers _NET_WM_FULLSCREEN_MONITORS: the second monitor made
// the main one, Xinerama's head `head` (-1: no head is).
std::function<void(DeskSnapshot&)> DockedWithFullScreenMonitors(int head) {
  return [head](DeskSnapshot& s) {
    std::swap(s.monitors[0], s.monitors[1]);
    s.supportsFullScreenMonitors = true;
    s.mainHead = head;
  };
}

// What docking asks besides the backdrop: the main window centred on the second monitor, the
// laptop's own covered.
DeskRequest MainWindowDocked() {
  return R(Kind::kMove, kMain, 0, kScreenWidth + kMainX, kMainY);
}
DeskRequest LaptopCovered() {
  return CoverRequest(kCover1, {0, 0, kScreenWidth, kScreenHeight});
}

void KeyboardWith(DeskSnapshot& s, XWindowId active, XWindowId focus) {
  s.active = active;
  s.focus = focus;
  s.activeOurs = (active & 0xF000) == 0x1000;
  s.focusOurs = (focus & 0xF000) == 0x1000;
}

const Row kRows[] = {
    // A still screen asks for nothing, in every state of the desk.
    {"a still locked desk", LockedDesk, {{Still, {}}, {Still, {}}}},
    {"a still first start", FirstStart, {{Still, {}}, {Still, {}}}, FirstStart},
    {"a still desk without a window manager",
     [] {
       DeskSnapshot s = LockedDesk();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       for (auto& w : s.desk) w.aboveState = false, w.desktop.reset();
       return s;
     },
     {{Still, {}}}},

    // Another client's window over the desk: the desk is raised, the backdrop first, and the
    // front window activated; a raise that did not take is followed by activations (i3 raises a
    // floating window only when it is activated).
    {"another client's window activated over the desk",
     LockedDesk,
     {{OtherInFront, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {OtherInFront,
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kBackdrop),
        R(Kind::kActivate, kMain)}}}},
    // The client nested in a wrapper inside the frame (frame, wrapper, client).
    {"another client's window in a frame with a wrapper",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         OtherInFront(s);
         s.stacking.back().inside = {{kOtherWrapper, -1, false}, {kOther, 0, true}};
         s.clients = {kBackdrop, kMain};
       },
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}}},
    // i3's frames are override-redirect: a frame listed as holding a managed client is a window.
    {"i3: another client's window in an override-redirect frame",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         OtherInFront(s);
         s.stacking.back().overrideRedirect = true;
         s.stacking.back().inside = {{kOther, -1, false}};
       },
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}}},
    // marco and muffin manage a window that wants no decoration without a frame: the root's
    // children are the clients themselves.
    {"marco: windows managed without frames",
     [] {
       DeskSnapshot s = LockedDesk();
       for (auto& w : s.desk) w.top = w.id;
       s.stacking = {Frame(kBackdrop, kBackdrop, true), Frame(kMain, kMain, true), Frame(kOther, kOther, false)};
       s.stacking.back().inside.clear();
       s.active = s.focus = kOther;
       s.activeOurs = s.focusOurs = false;
       return s;
     },
     {{Still, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
               R(Kind::kWriteTransient, kMain, kBackdrop)}}}},
    // Nobody manages a popup (a notification, a tool tip): the desk stays as it is.
    {"another client's popup over the desk",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         DeskSnapshot::Stacked popup;
         popup.top = kPopup;
         popup.viewable = popup.onScreen = popup.overrideRedirect = true;
         s.stacking.push_back(popup);
       },
       {}}}},
    {"a panel over the desk",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         s.stacking.push_back(Frame(kPanel, kPanel, false));
         s.stacking.back().inside.clear();
         s.stacking.back().topHasWmState = s.stacking.back().dock = true;
       },
       {}}}},

    // openbox unmaps the main window once as it takes it over at start: no new map within the
    // grace, one after it.
    {"openbox: the main window unmapped once at start",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnmapped;
         Find(s, kMain).unmappedAt = s.now - 20;
       },
       {}},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kViewable; }, {}}}},
    {"another client unmaps the main window",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnmapped;
         Find(s, kMain).unmappedAt = s.now - 20;
       },
       {}},
      // 400 ms after the unmap: the grace is over.
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnmapped; }, {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}, 380}}},
    // An unmap that came while the screen was read, after the program's side was taken, reaches
    // no look: the window is seen unmapped with no time, and its grace starts at that look.
    {"an unmap that reached no look",
     LockedDesk,
     {{[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnmapped; }, {}},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnmapped; }, {}, 399},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnmapped; },
       {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}, 1}}},
    // openbox maps a window it is taking over before its frame: not yet managed, it is no hidden
    // window, however long it takes.
    {"openbox: the main window mapped before its frame",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnviewable;
         Find(s, kMain).managed = false;
       },
       {}},
      {[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnviewable;
         Find(s, kMain).managed = false;
       },
       {}, 1000}}},
    // A managed window in a frame hidden on the current desktop (on every desktop) is asked back
    // after the grace, and a second hide gets a fresh grace.
    {"a frame hidden on every desktop, twice",
     LockedDesk,
     {{[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnviewable; }, {}},
      {Still, {}},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnviewable; }, {}, 500},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnviewable; }, {}, 399},
      {[](DeskSnapshot& s) { Find(s, kMain).map = Map::kUnviewable; },
       {R(Kind::kAskAllDesktops, kMain), R(Kind::kActivate, kMain)}, 1}}},
    {"the main window minimised",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnmapped;
         Find(s, kMain).iconic = true;
       },
       {R(Kind::kAskAllDesktops, kMain), R(Kind::kActivate, kMain)}}}},
    {"the main window left on another desktop",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnviewable;
         Find(s, kMain).desktop = 1;
       },
       {R(Kind::kAskAllDesktops, kMain), R(Kind::kActivate, kMain)}}}},
    // openbox reads the transient hint only as it takes a window over: a backdrop in a new frame
    // has every other window's hint written again.
    {"openbox: the backdrop taken over anew",
     LockedDesk,
     {{BackdropInANewFrame, {R(Kind::kWriteTransient, kMain, kBackdrop)}}, {BackdropInANewFrame, {}}}},

    // i3 takes the backdrop's full-screen state away whenever another window is activated,
    // and makes the backdrop the active window.
    {"i3: the backdrop's full-screen state taken away",
     LockedDesk,
     {{[](DeskSnapshot& s) { Find(s, kBackdrop).fullScreenState = false; }, {R(Kind::kAskFullScreen, kBackdrop)}}}},
    {"i3: the full-screen state not asked for while a modal window shows",
     FirstStart,
     {{[](DeskSnapshot& s) { Find(s, kBackdrop).fullScreenState = false; }, {}}},
     FirstStart},
    {"i3: the backdrop active",
     LockedDesk,
     {{[](DeskSnapshot& s) { s.active = s.focus = kBackdrop; }, {R(Kind::kFocus, kMain)}}}},
    // i3 places a floating window as if it had a border: asked back three times at most.
    {"i3: the main window placed off its place",
     [] {
       DeskSnapshot s = LockedDesk();
       Find(s, kMain).x = kMainX + 2;
       Find(s, kMain).y = kMainY + 18;
       return s;
     },
     {{Still, {R(Kind::kMove, kMain, 0, kMainX, kMainY)}},
      {Still, {R(Kind::kMove, kMain, 0, kMainX, kMainY)}},
      {Still, {R(Kind::kMove, kMain, 0, kMainX, kMainY)}},
      {Still, {}}}},
    // i3 keeps a window it takes over unmapped unless it is the full-screen window's dialog; the
    // toolkit drops the hint as it maps the window.
    {"i3: the main window mapped without its hint",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kMain).map = Map::kUnmapped;
         Find(s, kMain).transientFor = 0;
       },
       {R(Kind::kWriteTransient, kMain, kBackdrop)}}}},

    // metacity keeps the full-screen window's dialogs in front of it and activates the front
    // one: nothing to do.
    {"metacity: the dialogs in front of the full-screen backdrop", FirstStart, {{Still, {}}}, FirstStart},
    // mutter attaches a modal dialog to its parent and places it itself, in a frame.
    {"mutter: an attached modal dialog placed by the window manager",
     [] {
       DeskSnapshot s = FirstStart();
       Find(s, kAssistant).framed = true;
       Find(s, kAssistant).x = 400;
       return s;
     },
     {{Still, {}}},
     FirstStart},
    // A window manager that raises a window whose layer changes puts another window over the
    // front one: the front one goes on top again.
    {"openbox: the main window raised over the assistant",
     FirstStart,
     {{[](DeskSnapshot& s) { StackAbove(s, kMainFrame, kAssistantFrame); },
       {R(Kind::kRaise, kAssistant), R(Kind::kActivate, kAssistant)}}},
     FirstStart},
    {"openbox: a request to stay above raises the front window after it, once for a frame",
     FirstStart,
     {{[](DeskSnapshot& s) { Find(s, kMain).aboveState = false; },
       {R(Kind::kAskAbove, kMain), R(Kind::kRaise, kAssistant)}},
      // Refused: not asked again for that frame.
      {[](DeskSnapshot& s) { Find(s, kMain).aboveState = false; }, {}}},
     FirstStart},
    // mutter keeps a maximized window out of the layer above normal windows: another client's
    // window that asks to stay above stands over a maximized backdrop. The backdrop is asked to
    // be maximized no longer while it is; refused on the same screen, the request rests.
    {"mutter: the backdrop maximized, another window above it",
     [] {
       DeskSnapshot s = LockedDesk();
       Find(s, kBackdrop).maximizedState = true;
       return s;
     },
     {{OtherInFront,
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
        R(Kind::kAskNotMaximized, kBackdrop)}},
      {[](DeskSnapshot& s) { Find(s, kBackdrop).maximizedState = false; }, {}}}},
    {"mutter: the backdrop maximized, the request refused",
     [] {
       DeskSnapshot s = LockedDesk();
       Find(s, kBackdrop).maximizedState = true;
       return s;
     },
     {{Still, {R(Kind::kAskNotMaximized, kBackdrop)}},
      {Still, {R(Kind::kAskNotMaximized, kBackdrop)}},
      {Still, {R(Kind::kAskNotMaximized, kBackdrop)}},
      {Still, {}},
      {[](DeskSnapshot& s) { s.stacking[s.IndexOf(kOtherFrame)].x += 10; },
       {R(Kind::kAskNotMaximized, kBackdrop)}}}},

    // weston follows no raise: a window left behind is mapped anew, one at a time, and nothing
    // is judged until weston has activated it, for five seconds at most.
    {"weston: the main window behind the backdrop",
     MainBehindTheBackdrop,
     {{Still, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {Still, {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}},
      {Still, {}},
      {[](DeskSnapshot& s) {
         s.activeChanges = 1;
         StackAbove(s, kMainFrame, kBackdropFrame);
       },
       {}}}},
    {"weston: a window mapped anew and never activated is awaited five seconds",
     MainBehindTheBackdrop,
     {{Still, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {Still, {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}},
      {Still, {}, 4800},
      {Still, {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}, 200}}},
    {"weston: three new maps for a frame of the backdrop, then three raises, then rest until the screen changes",
     MainBehindTheBackdrop,
     Then(NewMapsSpent(),
          {{[](DeskSnapshot& s) { s.activeChanges = 3; }, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {[](DeskSnapshot& s) { s.activeChanges = 3; }, {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {[](DeskSnapshot& s) { s.activeChanges = 3; }, {}},
      {[](DeskSnapshot& s) { s.activeChanges = 3; }, {}},
      // The screen changed: the window manager may follow a raise now.
      {[](DeskSnapshot& s) {
         s.activeChanges = 4;
         s.active = kBackdrop;
       },
       {R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}})},

    // A window that takes no keyboard, managed and left under the backdrop (i3 does), is never
    // awaited: the keyboard's rule goes on. Once its new maps are spent it is raised again, and
    // each request asked three times on a screen that stays as it is rests.
    {"i3: a window that takes no keyboard behind the backdrop",
     [] {
       DeskSnapshot s = LockedDesk();
       DeskSnapshot::Shown palette = Window(kPalette, kPaletteFrame);
       palette.takesKeyboard = false;
       s.desk.push_back(palette);
       s.stacking.insert(s.stacking.begin(), Frame(kPaletteFrame, kPalette, true));
       return s;
     },
     {{Still,
       {R(Kind::kRaise, kPalette), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
        R(Kind::kWriteTransient, kPalette, kBackdrop)}},
      {Still, {R(Kind::kMapAnew, kPalette), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
               R(Kind::kWriteTransient, kPalette, kBackdrop)}},
      {Still, {R(Kind::kMapAnew, kPalette), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
               R(Kind::kWriteTransient, kPalette, kBackdrop)}},
      {Still, {R(Kind::kMapAnew, kPalette)}},
      {Still, {R(Kind::kRaise, kPalette)}},
      {Still, {R(Kind::kRaise, kPalette)}},
      {Still, {R(Kind::kRaise, kPalette)}},
      {Still, {}},
      {Still, {}}}},

    // Without a window manager the toolkit gives the front window the keyboard.
    {"no window manager: the keyboard elsewhere",
     [] {
       DeskSnapshot s = LockedDesk();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.focus = 1;
       s.focusOurs = false;
       return s;
     },
     {{Still, {R(Kind::kActivate, kMain)}}}},
    {"no window manager: another client's window over the desk",
     [] {
       DeskSnapshot s = LockedDesk();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.clients.clear();
       OtherInFront(s);
       s.stacking.back().inside.clear();
       return s;
     },
     {{Still, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}}},
    {"no window manager: another client's popup over the desk",
     [] {
       DeskSnapshot s = LockedDesk();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.clients.clear();
       DeskSnapshot::Stacked popup;
       popup.top = kPopup;
       popup.viewable = popup.onScreen = popup.overrideRedirect = true;
       s.stacking.push_back(popup);
       return s;
     },
     {{Still, {}}}},
    // A menu of the program that holds the keyboard keeps it.
    {"a menu open", [] {
       DeskSnapshot s = LockedDesk();
       s.focus = 0x1999;
       s.menuOpen = true;
       return s;
     },
     {{Still, {}}}},

    // icewm keeps a full-screen window above its taskbar only while that window has the focus,
    // which the backdrop never has; it offers the old GNOME layer hint, and the backdrop asked
    // to the layer above the panels stays above the taskbar.
    {"icewm: its taskbar over the full-screen backdrop",
     UnderIcewm,
     {{TaskbarOverTheDesk,
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain),
        R(Kind::kAskLayerAboveDocks, kBackdrop)}},
      {[](DeskSnapshot& s) {
         Find(s, kBackdrop).layer = DeskSnapshot::kLayerAboveDocks;
         TaskbarOverTheDesk(s);
         StackAbove(s, kTaskbarFrame, kOtherFrame);
       },
       {}}}},
    // A window manager that puts its panel over the desk again at each activation, with no
    // layer hint: the same requests three times on the same screen, then rest until the screen
    // changes in a way the requests did not bring about.
    {"a panel put back over the desk at each activation: three tries, then rest",
     [] {
       DeskSnapshot s = LockedDesk();
       TaskbarOverTheDesk(s);
       return s;
     },
     {{Still, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}},
      {Still,
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kBackdrop),
        R(Kind::kActivate, kMain)}},
      {Still,
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kBackdrop),
        R(Kind::kActivate, kMain)}},
      {Still, {}},
      {Still, {}, 5000},
      // Another window activated: a change of the screen the keeper did not ask for.
      {[](DeskSnapshot& s) { KeyboardWith(s, kOther, kOther); },
       {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kBackdrop),
        R(Kind::kActivate, kMain)}}}},

    // The new maps of a window left behind are counted for one frame of the backdrop: a backdrop
    // taken over anew gives them back.
    {"weston: the new maps given back with a new frame of the backdrop",
     MainBehindTheBackdrop,
     Then(NewMapsSpent(), {{[](DeskSnapshot& s) {
                              s.activeChanges = 3;
                              BackdropInANewFrame(s);
                            },
                            {R(Kind::kMapAnew, kMain), R(Kind::kWriteTransient, kMain, kBackdrop)}}})},

    // A window manager with desktops that has not put a window on any: asked onto every one, once.
    {"a window on no desktop",
     LockedDesk,
     {{[](DeskSnapshot& s) { Find(s, kMain).desktop.reset(); }, {R(Kind::kAskAllDesktops, kMain)}},
      {[](DeskSnapshot& s) { Find(s, kMain).desktop.reset(); }, {}}}},
    // i3 takes the full-screen state away as it activates another client's window: the state is
    // asked for first, and the front window activated only at the next look (i3 may activate the
    // backdrop with the state).
    {"i3: the full-screen state asked for before the activation",
     LockedDesk,
     {{[](DeskSnapshot& s) {
         Find(s, kBackdrop).fullScreenState = false;
         KeyboardWith(s, kOther, kOther);
       },
       {R(Kind::kAskFullScreen, kBackdrop)}},
      {[](DeskSnapshot& s) { KeyboardWith(s, kOther, kOther); }, {R(Kind::kActivate, kMain)}}}},

    // While the first-run assistant shows, the keyboard is its own, wherever else it went.
    {"the assistant: another client's window active", FirstStart,
     {{[](DeskSnapshot& s) { KeyboardWith(s, kOther, kOther); }, {R(Kind::kActivate, kAssistant)}}}, FirstStart},
    {"the assistant: the main window active", FirstStart,
     {{[](DeskSnapshot& s) { KeyboardWith(s, kMain, kMain); }, {R(Kind::kActivate, kAssistant)}}}, FirstStart},
    {"the assistant: the backdrop active, the focus in another client's window", FirstStart,
     {{[](DeskSnapshot& s) { KeyboardWith(s, kBackdrop, kOther); }, {R(Kind::kFocus, kAssistant)}}}, FirstStart},
    {"no window manager: the focus in another client's window while the assistant shows",
     [] {
       DeskSnapshot s = FirstStart();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       KeyboardWith(s, 0, kOther);
       return s;
     },
     {{Still, {R(Kind::kActivate, kAssistant)}}},
     FirstStart},

    // The top-edge strip stands in front of the desk's windows and other clients' managed ones.
    {"the top-edge strip under the desk's windows",
     [] {
       DeskSnapshot s = DeskWithStrip();
       StackAbove(s, kStrip, kOtherFrame);
       return s;
     },
     {{Still, {R(Kind::kRaise, kStrip)}},
      {[](DeskSnapshot& s) { StackAbove(s, kStrip, kMainFrame); }, {}}}},
    {"the desk raised over another client's window, the strip after it",
     DeskWithStrip,
     {{OtherInFront, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain), R(Kind::kRaise, kStrip)}}}},
    // Another client's popup that raises itself whenever it is covered (a screen locker, an
    // on-screen keyboard kept on top) and the program's own menus stay in front of the strip.
    {"another client's popup and the program's menu over the strip",
     DeskWithStrip,
     {{[](DeskSnapshot& s) {
         s.stacking.push_back(PastTheWindowManager(kPopup, false, 0, 0, kScreenWidth, kScreenHeight));
         s.stacking.push_back(PastTheWindowManager(kMenu, true, 0, 0, 200, 300));
       },
       {}}}},
    // A panel the window manager keeps over the strip: three raises on the same screen, then rest.
    {"a panel kept over the strip: three raises, then rest until the screen changes",
     [] {
       DeskSnapshot s = DeskWithStrip();
       s.stacking.push_back(Frame(kPanel, kPanel, false, 0, 0, kScreenWidth, 24));
       s.stacking.back().inside.clear();
       s.stacking.back().topHasWmState = s.stacking.back().dock = true;
       return s;
     },
     {{Still, {R(Kind::kRaise, kStrip)}},
      {Still, {R(Kind::kRaise, kStrip)}},
      {Still, {R(Kind::kRaise, kStrip)}},
      {Still, {}},
      {[](DeskSnapshot& s) { s.stacking.back().height = 30; }, {R(Kind::kRaise, kStrip)}}}},
    // The menu bar over the strip: the strip is left where it is.
    {"the menu bar shown over the strip",
     [] {
       DeskSnapshot s = DeskWithStrip();
       StackAbove(s, kStrip, kOtherFrame);
       s.strip = 0;
       return s;
     },
     {{Still, {}}}},
    {"no window manager: the strip under the main window",
     [] {
       DeskSnapshot s = DeskWithStrip();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.clients.clear();
       for (auto& w : s.desk) w.top = w.id;
       s.stacking = {Frame(kOther, kOther, false), Frame(kBackdrop, kBackdrop, true, 0, 0, kScreenWidth, kScreenHeight),
                     PastTheWindowManager(kStrip, true, 0, 0, kScreenWidth, 2), Frame(kMain, kMain, true, kMainX, 0)};
       s.stacking[0].inside.clear();
       return s;
     },
     {{Still, {R(Kind::kRaise, kStrip)}}}},

    // Every monitor covered: each monitor beyond the main one gets a cover right below the
    // backdrop's frame, made once the desk is on the screen, and a covered screen asks nothing.
    {"two monitors: a cover over the second, below the backdrop",
     TwoMonitors,
     {{Still, {CoverRequest(0, kSecondMonitor)}},
      {[](DeskSnapshot& s) { CoverShown(s, kCover1, s.monitors[1]); }, {}},
      {[](DeskSnapshot& s) { CoverShown(s, kCover1, s.monitors[1]); }, {}}}},
    {"three monitors: a cover over each beyond the main one",
     [] {
       DeskSnapshot s = TwoMonitors();
       s.screenWidth = 3 * kScreenWidth;
       s.monitors.insert(s.monitors.begin(), {kScreenWidth, 0, kScreenWidth, kScreenHeight});
       s.monitors[1] = {0, 0, kScreenWidth, kScreenHeight};
       s.monitors.push_back({2 * kScreenWidth, 0, kScreenWidth, kScreenHeight});
       return s;
     },
     // The desk, still on the first, follows the main one in the middle.
     {{Still,
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        R(Kind::kMove, kMain, 0, kScreenWidth + kMainX, kMainY), CoverRequest(0, {0, 0, kScreenWidth, kScreenHeight}),
        CoverRequest(0, {2 * kScreenWidth, 0, kScreenWidth, kScreenHeight})}}}},
    // A larger display that mirrors the main one (both at the top left corner) is covered only
    // beyond the main one: a band right of it and one below it; one the main one lies inside
    // gets a band on each side. No cover stands where the desk is.
    {"a larger display mirroring the main one: the bands beyond it covered",
     [] { return InALargerDisplay({0, 0, kScreenWidth, kScreenHeight}); },
     {{Still, {CoverRequest(0, {0, kScreenHeight, 1920, 1080 - kScreenHeight}),
               CoverRequest(0, {kScreenWidth, 0, 1920 - kScreenWidth, kScreenHeight})}}}},
    {"a monitor that holds the main one: a band on each side",
     [] { return InALargerDisplay({320, 28, kScreenWidth, kScreenHeight}); },
     {{Still, {R(Kind::kMoveFullScreen, kBackdrop, 0, 320, 28, kScreenWidth, kScreenHeight),
               R(Kind::kMove, kMain, 0, 320 + kMainX, 28 + kMainY), CoverRequest(0, {0, 0, 1920, 28}),
               CoverRequest(0, {0, 28 + kScreenHeight, 1920, 28}),
               CoverRequest(0, {0, 28, 320, kScreenHeight}), CoverRequest(0, {320 + kScreenWidth, 28, 320, kScreenHeight})}}}},
    {"a monitor over a corner of the main one: the bands beyond it",
     [] {
       DeskSnapshot s = LockedDesk();
       s.screenWidth = kScreenWidth + 640;
       s.screenHeight = kScreenHeight + 512;
       s.monitors = {{0, 0, kScreenWidth, kScreenHeight}, {640, 512, kScreenWidth, kScreenHeight}};
       return s;
     },
     {{Still, {CoverRequest(0, {640, kScreenHeight, kScreenWidth, 512}),
               CoverRequest(0, {kScreenWidth, 512, 640, kScreenHeight - 512})}}}},
    // A monitor inside the main one (a mirrored display, a head the server reports apart) needs
    // no cover; nor does the only one.
    {"a second monitor inside the main one: no cover",
     [] {
       DeskSnapshot s = LockedDesk();
       s.monitors = {{0, 0, kScreenWidth, kScreenHeight}, {0, 0, 1024, 768}};
       return s;
     },
     {{Still, {}}}},
    {"the desk not on the screen yet: no cover before the backdrop",
     [] {
       DeskSnapshot s = TwoMonitors();
       Find(s, kBackdrop).map = Map::kUnmapped;
       Find(s, kBackdrop).top = 0;
       s.stacking.erase(s.stacking.begin() + s.IndexOf(kBackdropFrame));
       return s;
     },
     {{Still, {}}}},
    // Another client's window or panel between the cover and the backdrop shows on the second
    // monitor: the cover goes right below the backdrop again. Its popups stay in front, and a
    // window between them on the main monitor only is behind the backdrop already.
    {"another client's window on the second monitor over the cover",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       StackAbove(s, kOtherFrame, kCover1);
       s.stacking[s.IndexOf(kOtherFrame)].x = kScreenWidth + 100;
       return s;
     },
     {{Still, {CoverRequest(kCover1, kSecondMonitor)}}}},
    {"a panel on the second monitor over the cover",
     PanelOverTheCover,
     {{Still, {CoverRequest(kCover1, kSecondMonitor)}}}},
    {"another client's popup on the second monitor over the cover",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       s.stacking.insert(s.stacking.begin() + s.IndexOf(kBackdropFrame),
                         PastTheWindowManager(kPopup, false, kScreenWidth + 100, 100, 200, 60));
       return s;
     },
     {{Still, {}}}},
    {"another client's hidden window on the second monitor between the cover and the backdrop",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       StackAbove(s, kOtherFrame, kCover1);
       DeskSnapshot::Stacked& other = s.stacking[s.IndexOf(kOtherFrame)];
       other.x = kScreenWidth + 100;
       other.viewable = false;
       return s;
     },
     {{Still, {}}}},
    // Another client's window above the desk on the second monitor, no panel: the desk is raised
    // over it, and the cover stays right below the backdrop.
    {"another client's window above the desk on the second monitor",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       OtherInFront(s);
       s.stacking.back().x = kScreenWidth + 100;
       return s;
     },
     {{Still, {R(Kind::kRaise, kBackdrop), R(Kind::kRaise, kMain), R(Kind::kActivate, kMain)}}}},
    {"another client's window between the cover and the backdrop on the main monitor only",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       StackAbove(s, kOtherFrame, kCover1);
       return s;
     },
     {{Still, {}}}},
    {"the cover above the backdrop",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       StackAbove(s, kCover1, kMainFrame);
       return s;
     },
     {{Still, {CoverRequest(kCover1, kSecondMonitor)}}}},
    // A panel the window manager keeps above the backdrop on the cover's monitor (i3's bar on a
    // monitor that came): the cover goes right above it, and stays there.
    {"i3: a panel above the backdrop on the second monitor: the cover right above it",
     [] {
       DeskSnapshot s = PanelOverTheCover();
       StackAbove(s, kPanel, kMainFrame);
       s.stacking[s.IndexOf(kPanel)].y = kScreenHeight - 19;
       return s;
     },
     {{Still, {{Kind::kCoverAbove, kCover1, kPanel, kScreenWidth, 0, kScreenWidth, kScreenHeight}}},
      {[](DeskSnapshot& s) { StackAbove(s, kCover1, kPanel); }, {}}}},
    // Another client unmaps the cover: it is shown again.
    {"the cover unmapped by another client",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       s.stacking[s.IndexOf(kCover1)].viewable = false;
       return s;
     },
     {{Still, {CoverRequest(kCover1, kSecondMonitor)}}}},
    // Without a window manager the backdrop is a root's child itself.
    {"no window manager: two monitors",
     [] {
       DeskSnapshot s = TwoMonitors();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.clients.clear();
       for (auto& w : s.desk) w.top = w.id, w.aboveState = false, w.desktop.reset();
       s.stacking = {Frame(kOther, kOther, false, kScreenWidth + 100, 100),
                     Frame(kBackdrop, kBackdrop, true, 0, 0, kScreenWidth, kScreenHeight), Frame(kMain, kMain, true)};
       s.stacking[0].inside.clear();
       return s;
     },
     {{Still, {CoverRequest(0, kSecondMonitor, kBackdrop)}}}},
    // A monitor that comes, goes or changes size while the desk shows.
    {"a monitor comes: covered",
     LockedDesk,
     {{Still, {}},
      {[](DeskSnapshot& s) {
         s.screenWidth = 2 * kScreenWidth;
         s.monitors = {{0, 0, kScreenWidth, kScreenHeight}, kSecondMonitor};
       },
       {CoverRequest(0, kSecondMonitor)}}}},
    {"a monitor goes: its cover hidden, and shown again when it comes back",
     TwoMonitorsCovered,
     {{Still, {}},
      {[](DeskSnapshot& s) {
         s.screenWidth = kScreenWidth;
         s.monitors.pop_back();
       },
       {R(Kind::kUncover, kCover1)}},
      {[](DeskSnapshot& s) {
         s.screenWidth = kScreenWidth;
         s.monitors.pop_back();
         s.stacking[s.IndexOf(kCover1)].viewable = false;
       },
       {}},
      {[](DeskSnapshot& s) { s.stacking[s.IndexOf(kCover1)].viewable = false; },
       {CoverRequest(kCover1, kSecondMonitor)}}}},
    {"a monitor changes size: its cover follows",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         s.screenWidth = kScreenWidth + 1600;
         s.screenHeight = 1200;
         s.monitors[1] = {kScreenWidth, 0, 1600, 1200};
       },
       {CoverRequest(kCover1, {kScreenWidth, 0, 1600, 1200})}}}},
    // The main monitor grows over the second one's place: nothing beyond it is left to cover. The
    // main window, which the program keeps centred, is centred on it again.
    {"the main monitor grows over the second one: its cover hidden",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) { s.monitors[0] = {0, 0, 2 * kScreenWidth, kScreenHeight}; },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, 0, 0, 2 * kScreenWidth, kScreenHeight),
        R(Kind::kMove, kMain, 0, (2 * kScreenWidth - 1000) / 2, kMainY), R(Kind::kUncover, kCover1)}}}},
    // The desk follows the main monitor: a window manager that keeps the full-screen backdrop
    // where it was (xfwm4) is asked to move it, out of its full-screen state and into it again,
    // and the main window, left beyond the main monitor or across its edge, is centred on it.
    // The monitor it leaves is covered.
    {"docked: the second monitor made the main one",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         s.mainHead = 1;  // a head the window manager could be asked for, but it offers no such request
       },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        R(Kind::kMove, kMain, 0, kScreenWidth + kMainX, kMainY), CoverRequest(kCover1, {0, 0, kScreenWidth, kScreenHeight})}},
      // The window manager followed: the desk on the second monitor, the first one covered.
      {[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         s.stacking[s.IndexOf(kBackdropFrame)].x = Find(s, kBackdrop).x = kScreenWidth;
         s.stacking[s.IndexOf(kMainFrame)].x = Find(s, kMain).x = kScreenWidth + kMainX;
         s.stacking[s.IndexOf(kCover1)].x = 0;
       },
       {}}}},
    // Where the program placed it: asked once, where the program's place and the centre agree.
    {"the main window left across the main monitor's edge: centred on it",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) { s.stacking[s.IndexOf(kMainFrame)].x = Find(s, kMain).x = kScreenWidth - 30; },
       {R(Kind::kMove, kMain, 0, kMainX, kMainY)}}}},
    // Seen where the program placed it first, then moved across the edge: centred by this rule.
    {"the main window moved across the main monitor's edge later: centred on it",
     TwoMonitorsCovered,
     {{Still, {}},
      {[](DeskSnapshot& s) { MainAt(s, kScreenWidth - 30, kMainY + 10); },
       {R(Kind::kMove, kMain, 0, kMainX, kMainY)}}}},
    // The main window, which the program keeps centred, moved elsewhere on the main monitor a
    // while after the monitors changed (kwin, busy, moved it from where it stood before the
    // change to the right edge of the laptop's display): centred again. A window the program
    // does not keep centred is left where it stands on the main monitor.
    {"the main window moved off the centre of the main monitor: centred again",
     TwoMonitorsCovered,
     {{Still, {}},
      {[](DeskSnapshot& s) { MainAt(s, kScreenWidth - 1000, kMainY); },
       {R(Kind::kMove, kMain, 0, kMainX, kMainY)}},
      {[](DeskSnapshot& s) { MainAt(s, kMainX, kMainY + 1); }, {R(Kind::kMove, kMain, 0, kMainX, kMainY)}}}},
    {"a window not kept centred, elsewhere on the main monitor: left there",
     [] {
       DeskSnapshot s = TwoMonitorsCovered();
       Find(s, kMain).centred = false;
       return s;
     },
     {{Still, {}},
      {[](DeskSnapshot& s) { MainAt(s, kScreenWidth - 1000, kMainY); }, {}},
      // Across either edge: centred.
      {[](DeskSnapshot& s) { MainAt(s, -30, kMainY); }, {R(Kind::kMove, kMain, 0, kMainX, kMainY)}},
      {[](DeskSnapshot& s) { MainAt(s, kScreenWidth - 970, kMainY); },
       {R(Kind::kMove, kMain, 0, kMainX, kMainY)}}}},
    // A desk window that is not on the screen is not moved: the program shows it again, where it
    // placed it.
    {"docked, the main window withdrawn: not moved",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         Find(s, kMain).map = Map::kUnmapped;
         Find(s, kMain).top = 0;
         s.stacking.erase(s.stacking.begin() + s.IndexOf(kMainFrame));
       },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        CoverRequest(kCover1, {0, 0, kScreenWidth, kScreenHeight})}}}},
    // xfwm4 moved the main window with the main monitor and kept the full-screen backdrop.
    {"docked, the backdrop kept where it was: moved alone",
     TwoMonitorsCovered,
     {{Still, {}},
      {[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         MainAt(s, kScreenWidth + kMainX, kMainY);
         s.stacking[s.IndexOf(kCover1)].x = 0;
       },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight)}}}},
    // A main monitor lower than the main window: the window's top at the monitor's top, where
    // its top right corner (the parents' button) stays on the screen, centred across. xfwm4 left
    // it across the edge of the laptop's display; centred as much cut off at the top as at the
    // bottom, the button is cut off too.
    {"a main monitor lower than the main window: its top at the monitor's top, centred across",
     OnATelevision,
     {{Still, {R(Kind::kMove, kMain, 0, kOnTheTelevisionX, 0)}},
      {MainAt(kScreenWidth - 29, 0), {R(Kind::kMove, kMain, 0, kOnTheTelevisionX, 0)}},
      {MainAt(kOnTheTelevisionX, (720 - 800) / 2), {R(Kind::kMove, kMain, 0, kOnTheTelevisionX, 0)}},
      {MainAt(kOnTheTelevisionX, 10), {R(Kind::kMove, kMain, 0, kOnTheTelevisionX, 0)}},
      {MainAt(kOnTheTelevisionX, 0), {}}}},
    // A netbook's 1024 x 600 panel alone. A window manager that leaves the window where it
    // stands is asked three times, then left alone; moved elsewhere again (centred as much cut
    // off at the top as at the bottom), it is asked again.
    {"a 1024 x 600 monitor alone: the main window's top at its top; asked in vain, the move rests",
     [] { return AloneOn({0, 0, 1024, 600}); },
     {{Still, {R(Kind::kMove, kMain, 0, 0, 0)}},
      {Still, {R(Kind::kMove, kMain, 0, 0, 0)}},
      {Still, {R(Kind::kMove, kMain, 0, 0, 0)}},
      {Still, {}},
      {Still, {}},
      {MainAt(0, -84), {R(Kind::kMove, kMain, 0, 0, 0)}},
      {MainAt(0, 0), {}}}},
    // Narrower too: the right edge at the monitor's right edge, the left cut off.
    {"an 800 x 600 monitor: the main window's top right corner at the monitor's",
     [] { return AloneOn({0, 0, 800, 600}); },
     {{Still, {R(Kind::kMove, kMain, 0, -224, 0)}},
      {MainAt(0, 0), {R(Kind::kMove, kMain, 0, -224, 0)}},
      {MainAt(-112, -84), {R(Kind::kMove, kMain, 0, -224, 0)}},
      {MainAt(-224, 0), {}}}},
    // As large as the window: centred, which is at the monitor's corner.
    {"a monitor exactly as large as the main window: the window at its corner",
     [] { return AloneOn({0, 0, 1024, 768}); },
     {{Still, {R(Kind::kMove, kMain, 0, 0, 0)}},
      {MainAt(0, 0), {}},
      {MainAt(0, -1), {R(Kind::kMove, kMain, 0, 0, 0)}},
      {MainAt(1, 0), {R(Kind::kMove, kMain, 0, 0, 0)}}}},
    // A desktop scale of 150 % makes the main window 1536 x 1152 in the server's pixels, higher
    // than a 1920 x 1080 panel: the same rule in those pixels.
    {"a 1536 x 1152 main window (a desktop scale) on a 1920 x 1080 monitor: its top at the top",
     [] { return AloneOn({0, 0, 1920, 1080}, 1536, 1152); },
     {{Still, {R(Kind::kMove, kMain, 0, 192, 0)}},
      {MainAt(192, -36), {R(Kind::kMove, kMain, 0, 192, 0)}},
      {MainAt(192, 0), {}}}},
    // weston draws a shadow around the windows it frames: a frame reaching beyond the main
    // monitor holds a window that lies on it.
    {"weston: frames with shadows across the main monitor's edges: nothing to move",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         for (XWindowId frame : {kBackdropFrame, kMainFrame}) {
           DeskSnapshot::Stacked& f = s.stacking[s.IndexOf(frame)];
           f.x -= 32, f.y -= 32, f.width += 64, f.height += 64;
         }
       },
       {}}}},
    {"the main monitor changes size: the backdrop asked to fill it, the cover follows",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         s.screenWidth = 1600 + kScreenWidth;
         s.screenHeight = 1200;
         s.monitors = {{0, 0, 1600, 1200}, {1600, 0, kScreenWidth, kScreenHeight}};
       },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, 0, 0, 1600, 1200), R(Kind::kMove, kMain, 0, 300, 200),
        CoverRequest(kCover1, {1600, 0, kScreenWidth, kScreenHeight})}}}},
    {"the main monitor goes: the desk follows the one left, its cover hidden",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) { s.monitors = {kSecondMonitor}; },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        R(Kind::kMove, kMain, 0, kScreenWidth + kMainX, kMainY), R(Kind::kUncover, kCover1)}}}},
    // A backdrop that lost its full-screen state is asked for it first, on the monitor it
    // stands on; a framed window is left where the window manager put it.
    // A window manager that offers it is asked to make the backdrop full-screen over the main
    // monitor's head (xfwm4 moves a full-screen window no other way).
    {"docked, a window manager with full-screen monitors: the backdrop asked onto the main head",
     TwoMonitorsCovered,
     {{DockedWithFullScreenMonitors(1),
       {R(Kind::kAskFullScreenOn, kBackdrop, 0, 1), MainWindowDocked(), LaptopCovered()}}}},
    // The server lists the primary one's head first, as it usually does.
    {"docked, the main monitor's head the first: the backdrop asked onto head 0",
     TwoMonitorsCovered,
     {{DockedWithFullScreenMonitors(0),
       {R(Kind::kAskFullScreenOn, kBackdrop, 0, 0), MainWindowDocked(), LaptopCovered()}}}},
    {"docked, full-screen monitors offered but the main monitor no head: out of the state and back",
     TwoMonitorsCovered,
     {{DockedWithFullScreenMonitors(-1),
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        MainWindowDocked(), LaptopCovered()}}}},
    // The top-edge strip follows the main monitor, as wide as it, its height kept.
    {"two monitors: the strip along the main monitor's top edge stays",
     StripOnTwoMonitors,
     {{Still, {}}}},
    {"docked: the strip placed along the new main monitor's top edge",
     StripOnTwoMonitors,
     {{[](DeskSnapshot& s) { std::swap(s.monitors[0], s.monitors[1]); },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight),
        MainWindowDocked(), R(Kind::kPlace, kStrip, 0, kScreenWidth, 0, kScreenWidth, 2), LaptopCovered()}},
      // Everything followed.
      {[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         s.stacking[s.IndexOf(kBackdropFrame)].x = Find(s, kBackdrop).x = kScreenWidth;
         MainAt(s, kScreenWidth + kMainX, kMainY);
         s.stacking[s.IndexOf(kCover1)].x = 0;
         s.stacking[s.IndexOf(kStrip)].x = kScreenWidth;
       },
       {}}}},
    {"the strip elsewhere than along the main monitor's top edge: placed there",
     [] {
       DeskSnapshot s = StripOnTwoMonitors();
       s.stacking[s.IndexOf(kStrip)].x = kScreenWidth;
       return s;
     },
     {{Still, {R(Kind::kPlace, kStrip, 0, 0, 0, kScreenWidth, 2)}}}},
    {"the main monitor changes size: the strip as wide as it",
     [] {
       DeskSnapshot s = StripOnTwoMonitors();
       s.stacking[s.IndexOf(kStrip)].height = 4;  // the toolkit's 2 pixels, scaled
       return s;
     },
     {{[](DeskSnapshot& s) { s.monitors[0] = {0, 0, 1024, 768}; },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, 0, 0, 1024, 768), R(Kind::kMove, kMain, 0, 12, 0),
        R(Kind::kPlace, kStrip, 0, 0, 0, 1024, 4)}}}},
    {"the main monitor lower on the screen: the strip along its top",
     StripOnTwoMonitors,
     {{[](DeskSnapshot& s) {
         s.monitors[0] = {0, 100, kScreenWidth, kScreenHeight - 100};
       },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, 0, 100, kScreenWidth, kScreenHeight - 100),
        R(Kind::kMove, kMain, 0, kMainX, 100 + (kScreenHeight - 100 - 800) / 2),
        R(Kind::kPlace, kStrip, 0, 0, 100, kScreenWidth, 2)}}}},
    {"the backdrop out of its full-screen state beyond the main monitor: the state first",
     TwoMonitorsCovered,
     {{[](DeskSnapshot& s) {
         std::swap(s.monitors[0], s.monitors[1]);
         Find(s, kBackdrop).fullScreenState = false;
         Find(s, kMain).framed = true;
       },
       {R(Kind::kAskFullScreen, kBackdrop), CoverRequest(kCover1, {0, 0, kScreenWidth, kScreenHeight})}}}},
    // Nobody keeps the full-screen state without a window manager: the backdrop is moved with it
    // or without it.
    {"no window manager: the desk moved to the main monitor",
     [] {
       DeskSnapshot s = TwoMonitors();
       s.windowManager = s.supportsFullScreen = s.supportsAbove = s.supportsDesktop = false;
       s.clients.clear();
       for (auto& w : s.desk) w.top = w.id, w.aboveState = false, w.desktop.reset();
       s.stacking = {Frame(kBackdrop, kBackdrop, true, 0, 0, kScreenWidth, kScreenHeight),
                     Frame(kMain, kMain, true)};
       std::swap(s.monitors[0], s.monitors[1]);
       return s;
     },
     {{Still,
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight), MainWindowDocked(),
        CoverRequest(0, {0, 0, kScreenWidth, kScreenHeight}, kBackdrop)}},
      {[](DeskSnapshot& s) { Find(s, kBackdrop).fullScreenState = false; },
       {R(Kind::kMoveFullScreen, kBackdrop, 0, kScreenWidth, 0, kScreenWidth, kScreenHeight), MainWindowDocked(),
        CoverRequest(0, {0, 0, kScreenWidth, kScreenHeight}, kBackdrop)}}}},
    // A panel the window manager keeps over the cover: three restacks on the same screen, then
    // rest until the screen changes.
    {"a panel kept over the cover: three restacks, then rest until the screen changes",
     PanelOverTheCover,
     {{Still, {CoverRequest(kCover1, kSecondMonitor)}},
      {Still, {CoverRequest(kCover1, kSecondMonitor)}},
      {Still, {CoverRequest(kCover1, kSecondMonitor)}},
      {Still, {}},
      {[](DeskSnapshot& s) { s.stacking[s.IndexOf(kPanel)].height = 30; }, {CoverRequest(kCover1, kSecondMonitor)}}}},
};

class DeskRulesTable : public testing::TestWithParam<Row> {};

TEST_P(DeskRulesTable, EachLookGivesItsRequests) {
  const Row& row = GetParam();
  DeskRules rules;
  DeskSnapshot scene = row.scene();
  DeskSnapshot settled = row.before();
  settled.now = scene.now - 1000;
  for (const DeskRequest& r : rules.Decide(settled).requests) EXPECT_EQ(r.kind, Kind::kWriteTransient);
  // Then the program showed its windows where they stand in the scene.
  for (const DeskSnapshot::Shown& w : scene.desk) {
    if (w.fullScreen) {
      rules.ShownFullScreen(w.id);
    } else {
      rules.Shown(w.id, kMainX, kMainY, scene.screenWidth, scene.screenHeight);
    }
  }
  int64_t now = scene.now;
  unsigned activeChanges = 0;
  for (size_t i = 0; i < row.looks.size(); ++i) {
    SCOPED_TRACE("look " + std::to_string(i + 1));
    DeskSnapshot s = row.scene();
    now += row.looks[i].after;
    s.now = now;
    s.activeChanges = activeChanges;
    row.looks[i].change(s);
    activeChanges = s.activeChanges;
    const DeskPlan plan = rules.Decide(s);
    EXPECT_EQ(plan.requests, row.looks[i].expected);
    if (row.looks[i].expected.empty()) {
      EXPECT_FALSE(plan.repaired) << "a look that asked nothing looks again soon";
    }
    const bool places =
        std::any_of(row.looks[i].expected.begin(), row.looks[i].expected.end(), [](const DeskRequest& r) {
          return r.kind == Kind::kMove || r.kind == Kind::kPlace || r.kind == Kind::kMoveFullScreen ||
                 r.kind == Kind::kAskFullScreenOn || r.kind == Kind::kCover || r.kind == Kind::kCoverAbove ||
                 r.kind == Kind::kUncover;
        });
    if (places) {
      EXPECT_TRUE(plan.repaired) << "a look that moves, covers or uncovers a window does not look again soon";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachHabit, DeskRulesTable, testing::ValuesIn(kRows), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.habit; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// The changes that call for a look: those that tell where a window is or which has the keyboard.
TEST(DeskWakeUps, TheChangesThatTellWhereAWindowIs) {
  struct Case {
    const char* property;
    bool onRoot, onWindow;
  };
  const Case cases[] = {
      {"_NET_ACTIVE_WINDOW", true, false},
      {"_NET_CURRENT_DESKTOP", true, false},
      // A window managed inside an override-redirect frame (i3) shows no other sign on the root.
      {"_NET_CLIENT_LIST", true, false},
      {"_NET_CLIENT_LIST_STACKING", false, false},
      {"WM_STATE", false, true},
      {"_NET_WM_STATE", false, true},
      {"_NET_WM_DESKTOP", false, true},
      {"WM_TRANSIENT_FOR", false, true},
      // The toolkit writes the user time at every key press.
      {"_NET_WM_USER_TIME", false, false},
      {"WM_NAME", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeskWakeUps::OnRoot(c.property), c.onRoot) << c.property;
    EXPECT_EQ(DeskWakeUps::OnWindow(c.property), c.onWindow) << c.property;
  }
}

}  // namespace
}  // namespace pf
