// Turning bytes from outside (a server's reply) into text the program can show.
#pragma once

#include "framework/Types.h"

namespace fw {

// The bytes read as UTF-8: every sequence that is not valid UTF-8 becomes U+FFFD, so the
// result is always valid UTF-8. Valid text comes back unchanged.
String ValidUtf8(const String& bytes);

}  // namespace fw
