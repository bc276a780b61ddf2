// What the desk keeper sees of the screen at one look: the root window's children in stacking
// order, the program's desk windows as the toolkit and the X server know them, the program's
// top-edge strip and its covers of the other monitors, the monitors, and the root's active
// window, input focus and current desktop. Plain values:
// the keeper's rules decide from them alone, so each rule is tried without an X server.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pf {

using XWindowId = uint32_t;

struct DeskSnapshot {
  // A rectangle on the root window.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Overlaps(const Area& a) const {
      return a.x < x + width && x < a.x + a.width && a.y < y + height && y < a.y + a.height;
    }
    bool Contains(const Area& a) const {
      return a.x >= x && a.y >= y && a.x + a.width <= x + width && a.y + a.height <= y + height;
    }
    bool operator==(const Area& a) const {
      return x == a.x && y == a.y && width == a.width && height == a.height;
    }
  };

  // A window inside a child of the root (a frame's wrapper or client), one level deeper than
  // the window at `parent` in the same list (-1: a child of the root's child itself).
  struct Nested {
    XWindowId id = 0;
    int parent = -1;
    bool hasWmState = false;  // the window manager marked it as a client it manages
  };

  // One child of the root window: a window manager's frame, or a window without one.
  struct Stacked {
    XWindowId top = 0;
    bool ours = false;  // made by the program's toolkit connection
    bool viewable = false;
    bool inputOutput = true;
    bool overrideRedirect = false;
    bool onScreen = false;      // some of it lies on the screen
    int x = 0, y = 0, width = 0, height = 0;  // on the root window, its border included
    bool topHasWmState = false;  // the root's child is itself a managed client
    // Another client's window on the screen: what is inside it, to the depth of a frame with a
    // wrapper around the client, and whether the client is a panel (a dock window).
    std::vector<Nested> inside;
    bool dock = false;
  };

  // One window the program shows on its desk (its toolkit counts it as shown).
  struct Shown {
    XWindowId id = 0;
    bool backdrop = false;  // the full-screen window of the desk
    bool front = false;     // the window that should have the keyboard
    bool modal = false;
    bool takesKeyboard = true;  // WM_HINTS input or WM_TAKE_FOCUS
    bool fullScreen = false;    // the program shows it full-screen
    bool centred = false;       // the program keeps it centred on the main monitor
    enum class Map { kUnmapped, kUnviewable, kViewable } map = Map::kUnmapped;
    XWindowId top = 0;           // the root's child holding it, while viewable
    bool managed = false;        // it carries WM_STATE
    bool iconic = false;         // WM_STATE says minimised
    // When the first unmap of it since the last look reached the keeper (ms on `now`'s clock).
    std::optional<int64_t> unmappedAt;
    XWindowId transientFor = 0;
    bool fullScreenState = false;  // _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN
    bool aboveState = false;       // ... _NET_WM_STATE_ABOVE
    bool maximizedState = false;   // ... _NET_WM_STATE_MAXIMIZED_HORZ or _VERT
    std::optional<uint32_t> desktop;  // _NET_WM_DESKTOP
    std::optional<uint32_t> layer;    // _WIN_LAYER, the old GNOME layer hint
    bool framed = false;  // the window manager drew a frame around it (_NET_FRAME_EXTENTS)
    int x = 0, y = 0;     // where it stands on the root window, while viewable
    int width = 0, height = 0;
  };

  int64_t now = 0;  // ms, a steady clock
  int screenWidth = 0, screenHeight = 0;
  // The monitors the X server reports (RandR's monitors and Xinerama's heads, each once), the
  // part of each on the root window: the main one (RandR's primary, else the first) first.
  std::vector<Area> monitors;
  // Xinerama's index of the main monitor's head, the number window managers give monitors in
  // _NET_WM_FULLSCREEN_MONITORS; -1 when no head is the main monitor.
  int mainHead = -1;
  bool windowManager = false;
  bool supportsFullScreenMonitors = false;  // the window manager offers _NET_WM_FULLSCREEN_MONITORS
  bool supportsFullScreen = false, supportsAbove = false, supportsDesktop = false;
  bool supportsLayers = false;    // the root's _WIN_PROTOCOLS lists _WIN_LAYER
  std::vector<Stacked> stacking;  // bottom to top
  std::vector<Shown> desk;        // in the toolkit's order
  std::vector<XWindowId> clients;  // the root's _NET_CLIENT_LIST
  XWindowId active = 0;            // the root's _NET_ACTIVE_WINDOW
  bool activeOurs = false;
  unsigned activeChanges = 0;  // changes of _NET_ACTIVE_WINDOW seen so far
  XWindowId focus = 0;         // the X input focus (0: none, 1: pointer root)
  bool focusOurs = false;
  std::optional<uint32_t> currentDesktop;
  bool menuOpen = false;  // a menu of the program holds the keyboard
  // The program's top-edge strip, a root's child past the window manager that stands in front of
  // every other window; 0 when there is none or the menu bar shows over it.
  XWindowId strip = 0;
  // The program's black covers of the monitors beyond the main one, root's children past the
  // window manager (shown or not), in the order the program made them.
  std::vector<XWindowId> covers;

  static constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
  // _WIN_LAYER's layer above the panels (docks are layer 8).
  static constexpr uint32_t kLayerAboveDocks = 10;
  // How deep a client may sit in a child of the root: the frame, a wrapper, the client.
  static constexpr int kClientDepth = 3;

  const Shown* Backdrop() const;
  const Shown* Front() const;
  const Shown* ShownAt(XWindowId top) const;  // the desk window a root's child holds
  // Where the root's child `top` stands in `stacking`, or -1.
  int IndexOf(XWindowId top) const;
  // Whether `s` is another client's window on the screen that could stand in front of the desk
  // or the strip: viewable, drawn (input-output), some of it on the screen, no window of the
  // program's. What it holds is read only for such a window.
  bool OtherClientsOnScreen(const Stacked& s) const;
  // Whether another client's window `s` is a popup (a notification, an input method's box, a
  // tool tip, a screen locker), which is left in front: no window manager manages it, so none
  // stacks a window above it. Override-redirect alone does not tell it (i3's and icewm's frames
  // are override-redirect too); without a window manager nothing is managed, and there the
  // override-redirect windows are the popups.
  bool Popup(const Stacked& s) const;
  // The client a window manager manages in `s` (listed in _NET_CLIENT_LIST or marked with
  // WM_STATE), or 0: none manages it (a popup).
  XWindowId ManagedClient(const Stacked& s) const;
};

}  // namespace pf
