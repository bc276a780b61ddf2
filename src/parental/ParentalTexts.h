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

}  // namespace pd
