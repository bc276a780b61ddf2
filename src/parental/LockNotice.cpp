/*
 * Picks the lock warning for the parent from the session kind and the toolkit platform. A platform
 * other than xcb gets a text that names it, xcb or an unknown platform on Wayland gets the fixed
 * Wayland text, and X11 gets nothing. The overloads without parameters ask the installed
 * pf::SessionKind.
 */
#include "parental/LockNotice.h"

#include "parental/ParentalTexts.h"
#include "platform/session/SessionKind.h"

namespace pd {
namespace {
bool X11Windows(const std::string& platform) {
  return platform.empty() || platform == "xcb";
}
}  // namespace

std::string LockNotice::TerminalLine(bool waylandSession, const std::string& platform) {
  if (!X11Windows(platform)) return std::string(kOtherPlatformLineStart) + platform + kOtherPlatformLineEnd;
  return waylandSession ? kWaylandTerminalLine : "";
}

std::string LockNotice::SecurityNote(bool waylandSession, const std::string& platform) {
  if (!X11Windows(platform)) return std::string(kOtherPlatformNoteStart) + platform + kOtherPlatformNoteEnd;
  return waylandSession ? kWaylandSecurityNote : "";
}

std::string LockNotice::TerminalLine() {
  pf::SessionKind& session = pf::SessionKind::Installed();
  return TerminalLine(session.Wayland(), session.ToolkitPlatform());
}

std::string LockNotice::SecurityNote() {
  pf::SessionKind& session = pf::SessionKind::Installed();
  return SecurityNote(session.Wayland(), session.ToolkitPlatform());
}

void LockNotice::WriteTerminalLine(std::FILE* out) {
  const std::string line = TerminalLine();
  // Nothing is printed where the lock holds whole; the flush sends the line out at once even when
  // the stream is buffered.
  if (line.empty()) return;
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

}  // namespace pd
