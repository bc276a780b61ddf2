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

// What the parent is told where the lock cannot hold fully (LockNotice): one line on the
// terminal at every start, and a note under the options of the parents' settings' "Security
// Options" page.
// On a Wayland session the lock's keyboard grab holds only as far as the desktop's compositor
// allows it, while an X11 session holds it whole.
inline constexpr const char* kWaylandTerminalLine =
    "pippadoon: this is a Wayland session: the lock holds the keyboard only if the desktop allows it; an X11 "
    "session (\"GNOME on Xorg\", \"Plasma (X11)\") holds it fully";
inline constexpr const char* kWaylandSecurityNote =
    "On this Wayland desktop, Standard Security needs the desktop's permission to hold the keyboard. An X11 "
    "session (\"GNOME on Xorg\" or \"Plasma (X11)\") holds it fully.";
// With windows of another toolkit platform than xcb (QT_QPA_PLATFORM), nothing of the lock
// works; the platform's name goes between the start and the end.
inline constexpr const char* kOtherPlatformLineStart = "pippadoon: the lock does not work with QT_QPA_PLATFORM=";
inline constexpr const char* kOtherPlatformLineEnd =
    ": the desk is not kept in front and the keyboard is not held; unset QT_QPA_PLATFORM or set it to xcb";
inline constexpr const char* kOtherPlatformNoteStart = "Standard Security does not work with QT_QPA_PLATFORM=";
inline constexpr const char* kOtherPlatformNoteEnd =
    ". Unset QT_QPA_PLATFORM or set it to xcb, then start Pippadoon again.";

}  // namespace pd
