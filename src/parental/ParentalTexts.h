// Texts and settings the parental windows share.
#pragma once

namespace pd {

// Every parent password field takes at most twenty letters or digits.
inline constexpr const char* kPasswordMask = "aaaaaaaaaaaaaaaaaaaa";
inline constexpr int kPasswordLength = 20;

// The maker's support web site, opened from the parents' settings (help button and the About
// page's link). A placeholder under a name that never resolves; a build for a real support
// site sets its address here (README.md, "Support address").
inline constexpr const char* kSupportURL = "https://support.pippadoon.invalid/";
inline constexpr const char* kSupportURLShown = "support.pippadoon.invalid";

// What the parent is told on a Wayland session (WaylandLockNotice): the lock's keyboard grab
// holds only as far as the desktop's compositor allows it, while an X11 session holds it whole.
// One line on the terminal at every start, and one under the options of the parents' settings'
// "Security Options" page.
inline constexpr const char* kWaylandTerminalLine =
    "pippadoon: this is a Wayland session: the lock holds the keyboard only if the desktop allows it (GNOME "
    "asks once); an X11 session (\"GNOME on Xorg\", \"Plasma (X11)\") holds it fully";
inline constexpr const char* kWaylandSecurityNote =
    "On this Wayland desktop, Standard Security needs the desktop's permission to hold the keyboard. An X11 "
    "session (\"GNOME on Xorg\" or \"Plasma (X11)\") holds it fully.";

}  // namespace pd
