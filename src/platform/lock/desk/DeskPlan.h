// What one look at the screen decided: the requests in the order they are to be made, and what
// the rules tell each other within that look.
#pragma once

#include <vector>

#include "platform/lock/desk/DeskRequest.h"
#include "platform/lock/desk/RequestsInVain.h"

namespace pf {

struct DeskPlan {
  std::vector<DeskRequest> requests;
  // Something was mended: look again soon, until the screen is right (a window manager may take
  // several steps, or refuse one and need asking again).
  bool repaired = false;
  // A window is to be looked at again once its grace has passed, or an answer is awaited.
  bool later = false;
  // Another window than the front one was activated or mapped anew, or windows were raised: the
  // front window is activated after them (a raise moves a window only within its layer; an
  // activation makes the window manager work out the layers again).
  bool refocus = false;
  // The backdrop's full-screen state was asked for in this look: the window manager may activate
  // the backdrop with it, so no other window is activated meanwhile.
  bool askedFullScreen = false;
  // A window mapped anew is awaited: the stacking the server reports is not yet the new one.
  bool awaiting = false;
  // The requests asked before on a screen that stayed as it was; nil: none rests.
  RequestsInVain* inVain = nullptr;

  // Whether a request of `kind` for `window` was added in this look.
  bool Asks(DeskRequest::Kind kind, XWindowId window) const {
    for (const DeskRequest& r : requests) {
      if (r.kind == kind && r.window == window) return true;
    }
    return false;
  }

  // Adds the request, unless it rests for having been asked in vain: then the rule goes on as if
  // the screen needed nothing of it. Answers whether it was added.
  bool Add(DeskRequest::Kind kind, XWindowId window, XWindowId other = 0, int x = 0, int y = 0, int width = 0,
           int height = 0) {
    const DeskRequest r{kind, window, other, x, y, width, height};
    if (inVain != nullptr && !inVain->MayAsk(r)) return false;
    requests.push_back(r);
    return true;
  }
};

}  // namespace pf
