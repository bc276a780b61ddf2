#include "parental/MacPADVersionCheckSocket.h"

#include <algorithm>

#include "framework/Text.h"
#include "parental/VersionFileReader.h"

namespace pd {
namespace {

using fw::String;
constexpr size_t kNone = String::npos;

// Compares two runs of decimal digits by value, whatever their length: -1, 0 or 1.
int CompareDigitRuns(const String& a, const String& b) {
  size_t za = a.find_first_not_of('0');
  size_t zb = b.find_first_not_of('0');
  String sa = za == kNone ? "" : a.substr(za);
  String sb = zb == kNone ? "" : b.substr(zb);
  if (sa.size() != sb.size()) return sa.size() < sb.size() ? -1 : 1;
  int c = sa.compare(sb);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The class of one byte: period 3, digit 1, anything else (bytes of other UTF-8 characters
// included) 2.
int ByteType(char c) {
  if (c == '.') return 3;
  if (c >= '0' && c <= '9') return 1;
  return 2;
}

}  // namespace

const fw::ClassInfo& MacPADVersionCheckSocket::Class() {
  static const fw::ClassInfo info("MacPADVersionCheckSocket", &fw::HTTPSocket::Class(), {},
                                  {fw::Ev<void(int32_t)>("Finished")});
  return info;
}

MacPADVersionCheckSocket::MacPADVersionCheckSocket() {
  SetTimeout(kTimeoutMs);
  SetMaxReplyBytes(kMaxReplyBytes);
}

void MacPADVersionCheckSocket::CheckVersion(const String& url, const String& currentVersion) {
  currentVersion_ = fw::Lowercase(currentVersion);
  newVersion_.clear();
  releaseNotes_.clear();
  errorMessage_.clear();
  if (url.empty()) {
    returnError(1, "URL was not given");
    return;
  }
  if (currentVersion.empty()) {
    returnError(1, "Current version was not given");
    return;
  }
  Get(url);
}

String MacPADVersionCheckSocket::DownloadURL(int32_t index) const {
  if (index < 0 || index >= DownloadURLCount()) return "";
  return downloadURLs_[static_cast<size_t>(index)];
}

void MacPADVersionCheckSocket::Event_PageReceived(const String& /*url*/, int32_t httpStatus,
                                                  const fw::HTTPHeaders& /*headers*/, const String& content) {
  if (httpStatus == 404) {
    returnError(3, "404 error returned from server");
    return;
  }
  VersionFileReader::Reading file = VersionFileReader::Read(content);
  if (file.outcome != VersionFileReader::Outcome::kRead) {
    returnError(file.outcome == VersionFileReader::Outcome::kNotXml ? 3 : 4, file.failure);
    return;
  }
  newVersion_ = fw::Lowercase(file.version);
  releaseNotes_ = std::move(file.releaseNotes);
  productPageURL_ = std::move(file.productPageURL);
  downloadURLs_ = std::move(file.downloadURLs);

  if (compareVersion(newVersion_, currentVersion_)) {
    returnError(5, "New version found");
  } else {
    returnError(0, "No new version");
  }
}

void MacPADVersionCheckSocket::Event_Error(int32_t code) {
  // Every failure to reach the server ends the check, a lost connection (102) included, so
  // the page never waits for ever.
  returnError(2, "Socket error " + fw::Str(code));
}

void MacPADVersionCheckSocket::returnError(int32_t code, const String& message) {
  errorMessage_ = message;
  Close();
  RaiseEvent<void, int32_t>("Finished", code);
}

bool MacPADVersionCheckSocket::compareVersion(const String& newVersion, const String& currentVersion) {
  std::vector<String> c;
  std::vector<String> n;
  splitVersion(currentVersion.substr(0, kMaxVersionLength), c);
  splitVersion(newVersion.substr(0, kMaxVersionLength), n);
  const size_t common = std::min(c.size(), n.size());
  for (size_t i = 0; i < common; ++i) {
    const int tc = getCharType(c[i]);
    const int tn = getCharType(n[i]);
    if (tc != tn) {
      if (tn == 2) return false;  // text against a number or period: older
      if (tc == 2) return true;
      return tc == 3;  // number against period: the one with the number is newer
    }
    if (tc == 1) {
      const int order = CompareDigitRuns(n[i], c[i]);
      if (order != 0) return order > 0;
    } else if (tc == 2) {
      const int order = n[i].compare(c[i]);
      if (order != 0) return order > 0;
    }
  }
  if (n.size() == c.size()) return false;
  const bool newIsLonger = n.size() > c.size();
  const String& extra = newIsLonger ? n[common] : c[common];
  if (getCharType(extra) == 2) return !newIsLonger;  // a beta mark after the same version
  return newIsLonger;
}

void MacPADVersionCheckSocket::splitVersion(const String& version, std::vector<String>& parts) {
  parts.clear();
  if (version.empty()) {
    parts.emplace_back();
    return;
  }
  // Bytes of characters outside ASCII all fall in the text class, so cutting by bytes cuts
  // exactly where cutting by characters would.
  String current(1, version[0]);
  int t = ByteType(version[0]);
  for (size_t i = 1; i < version.size(); ++i) {
    const int tc = ByteType(version[i]);
    if (tc != t || t == 3) {
      parts.push_back(std::move(current));
      current.assign(1, version[i]);
    } else {
      current += version[i];
    }
    t = tc;
  }
  parts.push_back(std::move(current));
}

int MacPADVersionCheckSocket::getCharType(const String& text) {
  if (text == ".") return 3;
  if (text == "0") return 1;
  // Only whether the number at the start of the text is zero matters, so a run of digits
  // too long for any integer type still counts as a number; "00" is zero, hence text.
  const double value = fw::Val(text);
  return value != 0.0 ? 1 : 2;
}

}  // namespace pd
