// Text from outside made fit for the screen: invalid UTF-8 replaced, direction controls taken
// out so a server's text can never turn a line around, and the invisible characters that make
// one name look like another recognised.
#include "framework/TextDecoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using std::string;

// Only the characters that IsDirectionControl reports are removed; everything else passes byte for
// byte. That includes invalid bytes, a sequence cut off after its first bytes, NUL and line ends,
// and the case named "neighbours stay" expects its text back unchanged.
TEST(TextDecoding, WithoutDirectionControlsRemovesExactlyThem) {
  const struct {
    const char* name;
    string text;
    string shown;
  } cases[] = {
      {"plain", "A green fruit.", "A green fruit."},
      {"empty", "", ""},
      {"right-to-left override", "pear \xe2\x80\xae" "exe.gnp", "pear exe.gnp"},
      {"every embedding and override", "\xe2\x80\xaa" "a\xe2\x80\xab" "b\xe2\x80\xac" "c\xe2\x80\xad" "d\xe2\x80\xae" "e",
       "abcde"},
      {"every isolate", "\xe2\x81\xa6" "a\xe2\x81\xa7" "b\xe2\x81\xa8" "c\xe2\x81\xa9", "abc"},
      {"the marks", "\xe2\x80\x8e" "a\xe2\x80\x8f" "b\xd8\x9c" "c", "abc"},
      {"right-to-left letters stay", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85",
       "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"},
      {"neighbours stay", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xd8\x9b\xe2\x80\x8d",
       "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xd8\x9b\xe2\x80\x8d"},
      {"four-byte characters stay", "\xf0\x9f\x8e\x88\xe2\x80\xae\xf0\x9f\x8e\x88", "\xf0\x9f\x8e\x88\xf0\x9f\x8e\x88"},
      {"invalid bytes stay", "\xff\xe2\x80\xae\xe2\x80", "\xff\xe2\x80"},
      {"a cut-off override is no override", "a\xe2\x80", "a\xe2\x80"},
      {"NUL and line ends stay", string("a\0b\r\n", 5), string("a\0b\r\n", 5)},
  };
  for (const auto& c : cases) {
    // Labels each failure with the case name, since strings full of control bytes print poorly.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fw::WithoutDirectionControls(c.text), c.shown);
  }
}

// The two kinds never overlap: each listed direction control is not zero-width, and each
// zero-width character is not a direction control. HasInvisibleControls is true when either kind
// appears anywhere in the string: at the start, in the middle or at the end.
TEST(TextDecoding, InvisibleControlsAreDirectionControlsAndZeroWidthCharacters) {
  for (char32_t cp : {0x202Au, 0x202Bu, 0x202Cu, 0x202Du, 0x202Eu, 0x2066u, 0x2067u, 0x2068u, 0x2069u, 0x200Eu,
                      0x200Fu, 0x061Cu}) {
    EXPECT_TRUE(fw::IsDirectionControl(cp)) << std::hex << static_cast<uint32_t>(cp);
    EXPECT_FALSE(fw::IsZeroWidth(cp)) << std::hex << static_cast<uint32_t>(cp);
  }
  for (char32_t cp : {0x200Bu, 0x200Cu, 0x200Du, 0x2060u, 0xFEFFu}) {
    EXPECT_TRUE(fw::IsZeroWidth(cp)) << std::hex << static_cast<uint32_t>(cp);
    EXPECT_FALSE(fw::IsDirectionControl(cp)) << std::hex << static_cast<uint32_t>(cp);
  }
  // Each value lies just outside the values tested above, e.g. 0x2065 between 0x2060 and 0x2066,
  // 0x206A after 0x2069, and 0xFEFE beside 0xFEFF, so a range one value too wide fails here.
  for (char32_t cp : {0x20u, 0xA0u, 0x061Bu, 0x200Au, 0x2029u, 0x202Fu, 0x2065u, 0x206Au, 0xFEFEu, 0x1F388u}) {
    EXPECT_FALSE(fw::IsDirectionControl(cp) || fw::IsZeroWidth(cp)) << std::hex << static_cast<uint32_t>(cp);
  }
  EXPECT_TRUE(fw::HasInvisibleControls("Pic\xe2\x80\x8bnic"));
  EXPECT_TRUE(fw::HasInvisibleControls("\xef\xbb\xbfPicnic"));
  EXPECT_TRUE(fw::HasInvisibleControls("Picnic\xe2\x80\xae"));
  // No-break space and accented letters are visible characters, so plain foreign text raises no
  // alarm.
  EXPECT_FALSE(fw::HasInvisibleControls("Picnic \xc2\xa0 Caf\xc3\xa9"));
  EXPECT_FALSE(fw::HasInvisibleControls("\xed\xa0\x80"));  // an encoded surrogate is three bad bytes
  EXPECT_FALSE(fw::HasInvisibleControls("\xf0\x82\x80\x8b"));  // nor is an overlong U+200B
}

}  // namespace
