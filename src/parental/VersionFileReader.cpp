#include "parental/VersionFileReader.h"

#include <algorithm>

namespace pd {
namespace {

using fw::String;
constexpr size_t kNone = String::npos;

// The first occurrence of `marker` at or after `from`; kNone when there is none (also when
// `from` is kNone, so a failed search ends every search that builds on it).
size_t FindFrom(const String& text, const String& marker, size_t from) {
  if (from == kNone) return kNone;
  return text.find(marker, from);
}

// The value of a key whose value is a string element: the text after the first "<string>"
// at or after the key's marker, up to the next "<". False when the key, the "<string>" or
// the "<" is missing.
bool StringValueAfter(const String& doc, const String& keyMarker, String& value) {
  size_t k = doc.find(keyMarker);
  size_t s = FindFrom(doc, "<string>", k);
  size_t b = s == kNone ? kNone : s + 8;
  size_t e = FindFrom(doc, "<", b);
  if (e == kNone) return false;
  value = doc.substr(b, e - b);
  return true;
}

// The strings of the first array at or after the key's marker; an array that is never closed
// holds none, a string that is never closed ends the list.
std::vector<String> StringArrayAfter(const String& doc, const String& keyMarker) {
  std::vector<String> values;
  size_t key = doc.find(keyMarker);
  size_t a = FindFrom(doc, "<array>", key);
  size_t arrayStart = a == kNone ? kNone : a + 7;
  size_t arrayEnd = FindFrom(doc, "</array>", arrayStart);
  if (arrayEnd == kNone) return values;
  const String array = doc.substr(arrayStart, arrayEnd - arrayStart);
  size_t i = array.find("<string>");
  size_t c = i == kNone ? kNone : i + 8;
  size_t j = FindFrom(array, "</string>", c);
  while (i != kNone && j != kNone) {
    values.push_back(VersionFileReader::translateEntities(array.substr(c, j - c)));
    i = FindFrom(array, "<string>", j);
    c = i == kNone ? kNone : i + 8;
    j = FindFrom(array, "</string>", c);
  }
  return values;
}

void ReplaceAll(String& text, const String& from, const String& to) {
  String out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit = text.find(from); hit != kNone; hit = text.find(from, pos)) {
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos, kNone);
  text = std::move(out);
}

}  // namespace

VersionFileReader::Reading VersionFileReader::Read(const String& content) {
  Reading reading;
  size_t xml = content.find("<?xml");
  if (xml == kNone) {
    reading.failure = "File was not valid XML";
    return reading;
  }
  const String doc = content.substr(xml);

  reading.outcome = Outcome::kNoVersion;
  size_t k = doc.find(">productVersion<");
  if (k == kNone) {
    reading.failure = "productVersion tag was not found";
    return reading;
  }
  size_t s = doc.find("<string>", k);
  if (s == kNone) {
    reading.failure = "string key after productVersion tag was not found";
    return reading;
  }
  size_t b = s + 8;
  size_t e = doc.find('<', b);
  if (e == kNone) {
    reading.failure = "The closing tag for the version string was not found";
    return reading;
  }
  reading.outcome = Outcome::kRead;
  reading.version = translateEntities(doc.substr(b, std::min(e - b, kMaxVersionLength)));

  String value;
  if (StringValueAfter(doc, ">productReleaseNotes<", value)) reading.releaseNotes = translateEntities(value);
  if (StringValueAfter(doc, ">productPageURL<", value)) reading.productPageURL = translateEntities(value);
  reading.downloadURLs = StringArrayAfter(doc, ">productDownloadURL<");
  return reading;
}

String VersionFileReader::translateEntities(const String& text) {
  String out = text;
  ReplaceAll(out, "&lt;", "<");
  ReplaceAll(out, "&gt;", ">");
  ReplaceAll(out, "&quot;", "\"");
  ReplaceAll(out, "&amp;", "&");
  return out;
}

}  // namespace pd
