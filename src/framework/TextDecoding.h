// Turning bytes from outside (a server's reply, a name typed or pasted) into text the program
// can show.
#pragma once

#include "framework/Types.h"

namespace fw {

// The bytes read as UTF-8: every sequence that is not valid UTF-8 becomes U+FFFD, so the
// result is always valid UTF-8. Valid text comes back unchanged.
String ValidUtf8(const String& bytes);

// Characters that are never seen yet change how the text around them shows. Direction
// controls: the embeddings and overrides U+202A to U+202E, the isolates U+2066 to U+2069, the
// marks U+200E, U+200F and U+061C; one of them can turn the rest of a line around.
bool IsDirectionControl(char32_t codePoint);
// Zero-width characters: U+200B to U+200D, the word joiner U+2060 and U+FEFF; one of them
// makes a name that looks exactly like another.
bool IsZeroWidth(char32_t codePoint);

// The text with every direction control removed, so a server's text shows in the order it was
// sent and can never reverse what follows it on the screen. Every other byte, valid UTF-8 or
// not, stays as it is.
String WithoutDirectionControls(const String& text);
// Whether the text holds a direction control or a zero-width character.
bool HasInvisibleControls(const String& text);

}  // namespace fw
