// Opening a web address in the user's web browser. Only an absolute http or https address is
// handed on; anything else (files, scripts, other schemes, relative or malformed addresses)
// is ignored, so an address that came from outside can never open a local file or a program.
#pragma once

#include <functional>

#include "framework/Types.h"

namespace fw {

// True for an absolute http or https URL with a host.
bool IsWebAddress(const String& url);

// Hands `url` to the system's browser when it is a web address; returns at once.
void ShowURL(const String& url);

// For tests: every address ShowURL would open goes to `opener` instead (an empty function
// restores the system's browser).
void SetUrlOpenerForTesting(std::function<void(const String&)> opener);

}  // namespace fw
