// Redrawing a control at once, before returning, where the program needs the new look on the
// screen while its handler goes on (the old framework's Refresh of a control): a handler that
// then pauses or works on already shows it.
#pragma once

namespace fw {

class RectControl;

void RedrawNow(RectControl& control);

}  // namespace fw
