// The calls that reach outside the program: web addresses, the font list and the clipboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Clipboard.h"
#include "framework/Fonts.h"
#include "framework/Picture.h"
#include "framework/ShowURL.h"

// Swaps the opener for a hook that records each URL, so no browser starts; every row clears the
// record and expects one call or none. Only http and https open, in any letter case, and only with
// a host after "//": a bare host, a path, an empty host, "http:" without slashes and a host with a
// space are all refused.
TEST(ShowURL, OpensOnlyAbsoluteWebAddresses) {
  std::vector<std::string> opened;
  fw::SetUrlOpenerForTesting([&](const fw::String& url) { opened.push_back(url); });
  struct Row {
    const char* url;
    bool opens;
  };
  const Row rows[] = {
      {"http://www.example.com/support", true},
      {"https://example.com/download/Pippadoon.dmg?x=1", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"file://localhost/home/child/Documents", false},
      {"javascript:alert(1)", false},
      {"mailto:parent@example.com", false},
      {"ftp://example.com/file", false},
      {"smb://server/share", false},
      {"pippadoon://open", false},
      {"www.example.com", false},
      {"/usr/bin/xterm", false},
      {"../update.html", false},
      {"http://", false},
      {"http:relative/path", false},
      {"", false},
      {"https://exa mple.com/", false},
  };
  for (const Row& r : rows) {
    opened.clear();
    fw::ShowURL(r.url);
    EXPECT_EQ(opened.size(), r.opens ? 1u : 0u) << r.url;
  }
  // The hook captures `opened` by reference, so it is cleared before the test ends and later calls
  // to ShowURL cannot reach the destroyed vector.
  fw::SetUrlOpenerForTesting(nullptr);
}

// Fonts are indexed from 0 to FontCount() - 1. The second count and the second Font(0) show the
// list does not change between calls, and indexes outside that range give an empty string.
TEST(Fonts, InstalledFamiliesInAStableSortedOrder) {
  int n = fw::FontCount();
  ASSERT_GT(n, 0);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(fw::Font(i));
  auto lower = [](std::string s) {
    // The cast to unsigned char matters because std::tolower on a negative char, such as a UTF-8
    // byte above 127, is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return lower(a) < lower(b);
  }));
  // Uses plain equality, so only exact repeats count as duplicates; two names that differ only in
  // letter case may stand side by side.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_EQ(fw::FontCount(), n);
  EXPECT_EQ(fw::Font(0), names[0]);
  EXPECT_EQ(fw::Font(-1), "");
  EXPECT_EQ(fw::Font(n), "");
}

// A freshly made Clipboard reads the text set through `c`, so every Clipboard object sees the same
// contents. Putting a picture on it then drops the text, and Text() gives "".
TEST(Clipboard, TextAndPictureReplaceEachOther) {
  fw::Clipboard c;
  c.SetText("Nebuchadanosaur1");
  EXPECT_TRUE(c.TextAvailable());
  EXPECT_EQ(fw::Clipboard().Text(), "Nebuchadanosaur1");

  fw::PicturePtr pic = fw::Picture::New(12, 7);
  c.SetPicture(pic);
  EXPECT_TRUE(c.PictureAvailable());
  fw::PicturePtr back = c.Picture();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 12);
  EXPECT_EQ(back->Height(), 7);
  EXPECT_EQ(c.Text(), "");
}
