// Reading the version file: what each shape of file yields, apart from any socket.
#include "parental/VersionFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestHome.h"

namespace {

using pd::VersionFileReader;
using Outcome = VersionFileReader::Outcome;

// Fixture reads a file from the fixtures folder in binary mode, so leading bytes such as the
// byte-order mark pass through unchanged. A file that cannot be opened yields an empty string,
// which the "nothing" case shows the reader treats as not XML.
std::string Fixture(const std::string& name) {
  std::ifstream in(testing_support::SourceDir() + "/tests/parental/fixtures/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// WithVersion puts a declaration and version "3" ahead of the given text, so each case built with
// it expects kRead with version "3", and only the page and download parts differ.
std::string WithVersion(const std::string& rest) {
  return "<?xml?><key>productVersion</key><string>3</string>" + rest;
}

}  // namespace

TEST(VersionFileReader, ReadsEachShapeOfFile) {
  struct Case {
    std::string name;
    std::string content;
    Outcome outcome;
    std::string failure;
    std::string version;
    std::string notes;
    std::string page;
    std::vector<std::string> downloads;
  };
  // cut is the reader's own length limit, so the megabyte case expects exactly that many sevens
  // and follows any change to kMaxVersionLength.
  const size_t cut = VersionFileReader::kMaxVersionLength;
  // The key is searched for only after the declaration, so a key before it is not found. The
  // version is taken from the next string element after the key, whichever element stands between,
  // so the release notes text can become the version. A plain download string is not collected;
  // only strings inside an array that closes are collected, and the array need not follow
  // productDownloadURL.
  const std::vector<Case> cases = {
      {"a whole file",
       Fixture("newer.plist"),
       Outcome::kRead,
       "",
       "2.2",
       "Faster painting & a new \"Fun Stuff\" page. Tags like <b> stay text.",
       "http://www.example.org/pippadoon/?a=1&b=2",
       {"http://downloads.example.org/pippadoon-2.2.dmg", "http://mirror.example.org/pippadoon-2.2.dmg",
        "ftp://ftp.example.org/pippadoon-2.2.dmg"}},
      {"an HTML page", Fixture("not-xml.html"), Outcome::kNotXml, "File was not valid XML", "", "", "", {}},
      {"nothing", "", Outcome::kNotXml, "File was not valid XML", "", "", "", {}},
      {"no version key", Fixture("missing-key.plist"), Outcome::kNoVersion, "productVersion tag was not found", "",
       "", "", {}},
      {"no string after the key", Fixture("missing-value.plist"), Outcome::kNoVersion,
       "string key after productVersion tag was not found", "", "", "", {}},
      {"the version never closed", Fixture("missing-closing-tag.plist"), Outcome::kNoVersion,
       "The closing tag for the version string was not found", "", "", "", {}},
      {"the key only before the declaration", "<key>productVersion</key><string>9</string><?xml?><dict></dict>",
       Outcome::kNoVersion, "productVersion tag was not found", "", "", "", {}},
      {"text before the declaration", "\xEF\xBB\xBF \r\n" + Fixture("equal.plist"), Outcome::kRead, "", "2.1",
       "Nothing new.", "", {"http://downloads.example.org/pippadoon-2.1.dmg"}},
      // The next string element counts, whatever element stands between.
      {"a value not a string element",
       "<?xml?><key>productVersion</key><real>2</real><key>productReleaseNotes</key><string>Notes</string>",
       Outcome::kRead, "", "Notes", "Notes", "", {}},
      {"capitals kept", "<?xml?><key>productVersion</key><string>2.2B1</string>", Outcome::kRead, "", "2.2B1", "",
       "", {}},
      {"entities in the version", "<?xml?><key>productVersion</key><string>2.2 &amp; more</string>",
       Outcome::kRead, "", "2.2 & more", "", "", {}},
      {"a version of a megabyte, cut",
       "<?xml?><key>productVersion</key><string>" + std::string(1000000, '7') + "</string>", Outcome::kRead, "",
       std::string(cut, '7'), "", "", {}},
      {"a download address as a plain string", Fixture("no-download-array.plist"), Outcome::kRead, "", "3.0", "",
       "", {}},
      {"a plain string, an array later",
       WithVersion("<key>productDownloadURL</key><string>http://a/</string>"
                   "<key>other</key><array><string>http://b/</string></array>"),
       Outcome::kRead, "", "3", "", "", {"http://b/"}},
      {"an array never closed", WithVersion("<key>productDownloadURL</key><array><string>http://a/</string>"),
       Outcome::kRead, "", "3", "", "", {}},
      {"a string never closed in the array",
       WithVersion("<key>productDownloadURL</key><array><string>http://a/</string><string>http://b/</array>"),
       Outcome::kRead, "", "3", "", "", {"http://a/"}},
      {"entities in the addresses",
       WithVersion("<key>productPageURL</key><string>http://p/?a=1&amp;b=2</string>"
                   "<key>productDownloadURL</key><array><string>http://d/?x&amp;y</string></array>"),
       Outcome::kRead, "", "3", "", "http://p/?a=1&b=2", {"http://d/?x&y"}},
  };
  for (const auto& c : cases) {
    // Names the case in any failure message, since all cases share one test.
    SCOPED_TRACE(c.name);
    // Read takes the whole file content as one string, with no socket or file involved.
    const VersionFileReader::Reading r = VersionFileReader::Read(c.content);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.version, c.version);
    EXPECT_EQ(r.releaseNotes, c.notes);
    EXPECT_EQ(r.productPageURL, c.page);
    EXPECT_EQ(r.downloadURLs, c.downloads);
  }
}

// Only &amp;, &lt;, &gt; and &quot; are translated, in a single pass. "&amp;lt;" becomes "&lt;",
// not "<". &apos;, numeric forms, capital names and a name without its semicolon are left as
// typed.
TEST(VersionFileReader, TranslateEntities) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2.2 &amp; more", "2.2 & more"},
      {"&amp;lt;", "&lt;"},
      {"&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
      {"say &quot;hi&quot;", "say \"hi\""},
      {"&amp;amp;", "&amp;"},
      {"&apos; &#60; &LT;", "&apos; &#60; &LT;"},
      {"&lt", "&lt"},
      {"", ""},
  };
  // Streams the input into the failure message so it shows which case broke.
  for (const auto& [in, out] : cases) EXPECT_EQ(VersionFileReader::translateEntities(in), out) << in;
}
