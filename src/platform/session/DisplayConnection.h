// The program's link to the X server, before and after the toolkit starts. Without a display
// the toolkit would abort inside its own start-up (status 134, several lines of plug-in
// advice); when the server goes away later the toolkit calls exit(), which would destroy
// windows that still belong to the dead connection. Both become one clear line on stderr and
// exit status 1.
#pragma once

#include <string>

namespace pf {

class DisplayConnection {
 public:
  // Before the toolkit starts: an empty string when the toolkit can reach a display (or does
  // not need one: it starts on another platform than xcb, `x11` false; ToolkitArguments);
  // otherwise the line to show, e.g. "pippadoon: cannot start: no display (DISPLAY is not set)".
  // The connection it made stays open until EndProbe(): an X server resets itself when its
  // last client leaves, and while it resets it refuses new clients, so closing the probe
  // before the toolkit connects would make a start on an otherwise empty display fail at
  // random.
  static std::string ProblemBeforeStart(bool x11);

  // Closes the connection ProblemBeforeStart() kept, once the toolkit holds its own.
  static void EndProbe();

  // After the toolkit started: when the toolkit reports that the connection to the X server
  // broke, writes one line and ends the process with status 1 at once, running no
  // destructor of a window whose server is gone.
  static void ExitOnLoss();

  // The line written when the server goes away.
  static const char* const kLostLine;
};

}  // namespace pf
