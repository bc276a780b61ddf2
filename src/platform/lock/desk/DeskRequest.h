// One thing the desk keeper asks of the X server or the window manager.
#pragma once

#include <cstdint>

#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

struct DeskRequest {
  enum class Kind {
    kMapAnew,          // hidden and shown again by the toolkit, where the program placed it
    kRaise,            // a restack to the top of its layer
    kActivate,         // made the active window: as a pager asks, or by the toolkit without a window manager
    kFocus,            // the X input focus given directly
    kAskFullScreen,    // _NET_WM_STATE add _NET_WM_STATE_FULLSCREEN, as a pager asks
    kAskAbove,         // _NET_WM_STATE add _NET_WM_STATE_ABOVE
    kAskNotMaximized,  // _NET_WM_STATE remove _NET_WM_STATE_MAXIMIZED_HORZ and _VERT
    kAskAllDesktops,   // _NET_WM_DESKTOP 0xFFFFFFFF
    kAskLayerAboveDocks,  // _WIN_LAYER 10, the old GNOME layer hint
    kWriteTransient,      // WM_TRANSIENT_FOR := `other`
    kMove,                // to (x, y) on the root window
    kPlace,               // to (x, y) on the root window, `width` x `height`
    kMoveFullScreen,      // a full-screen window onto the monitor at (x, y) `width` x `height`
    kAskFullScreenOn,     // _NET_WM_FULLSCREEN_MONITORS: full-screen over Xinerama's head `x`
    kCover,       // a cover (0: a new one) shown over (x, y) `width` x `height`, right below the root's child
                  // `other`
    kCoverAbove,  // the same, right above the root's child `other`
    kUncover,     // a cover hidden
  };
  Kind kind = Kind::kRaise;
  XWindowId window = 0;
  XWindowId other = 0;
  int x = 0, y = 0;
  int width = 0, height = 0;

  // The kind's name, for logs and tests' messages.
  static const char* NameOf(Kind kind) {
    switch (kind) {
      case Kind::kMapAnew:
        return "MapAnew";
      case Kind::kRaise:
        return "Raise";
      case Kind::kActivate:
        return "Activate";
      case Kind::kFocus:
        return "Focus";
      case Kind::kAskFullScreen:
        return "AskFullScreen";
      case Kind::kAskAbove:
        return "AskAbove";
      case Kind::kAskNotMaximized:
        return "AskNotMaximized";
      case Kind::kAskAllDesktops:
        return "AskAllDesktops";
      case Kind::kAskLayerAboveDocks:
        return "AskLayerAboveDocks";
      case Kind::kWriteTransient:
        return "WriteTransient";
      case Kind::kMove:
        return "Move";
      case Kind::kPlace:
        return "Place";
      case Kind::kMoveFullScreen:
        return "MoveFullScreen";
      case Kind::kAskFullScreenOn:
        return "AskFullScreenOn";
      case Kind::kCover:
        return "Cover";
      case Kind::kCoverAbove:
        return "CoverAbove";
      case Kind::kUncover:
        return "Uncover";
    }
    return "?";
  }

  bool operator==(const DeskRequest& o) const {
    return kind == o.kind && window == o.window && other == o.other && x == o.x && y == o.y && width == o.width &&
           height == o.height;
  }
};

}  // namespace pf
