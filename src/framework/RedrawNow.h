// Redrawing a control at once, before returning, where the program needs the new look on the
// screen while its handler goes on (the old framework's Refresh of a control): a handler that
// then pauses or works on already shows it.
#pragma once

namespace fw {

class RectControl;

void RedrawNow(RectControl& control);

}  // namespace fw

namespace fw {

// Draws at once, before returning, what has changed in the control's window since it was last
// drawn (the parts of the control and of any other control marked for drawing), and nothing
// else: a control whose look did not change is not drawn again.
void DrawChangesNow(RectControl& control);

}  // namespace fw
