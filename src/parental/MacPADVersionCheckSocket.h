// The version check client: fetches the product's MacPAD version file (an XML property list)
// over HTTP, has VersionFileReader read the newest version, its release notes, product page
// and download addresses out of it, compares the version with the running one and reports the outcome as
// one "Finished" void(int32_t code) event:
//   0 not newer ("No new version")          1 an argument is empty (no request is made)
//   2 no usable connection: refused, unknown host, timed out or reply too large
//     ("Socket error <n>")
//   3 unusable reply ("404 error returned from server", "File was not valid XML")
//   4 no version in the file (three messages, see the reply handling)
//   5 newer ("New version found")
// ErrorMessage answers the message of the last outcome. Every check ends in exactly one
// Finished; a new CheckVersion abandons a check still open, which then raises nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/HTTPSocket.h"
#include "parental/VersionFileReader.h"

namespace pd {

class MacPADVersionCheckSocket : public fw::HTTPSocket {
 public:
  // A check gives up after this long, and on a reply larger than this.
  static constexpr int32_t kTimeoutMs = 15000;
  static constexpr int64_t kMaxReplyBytes = 1024 * 1024;
  // A version is cut to this length before it is compared or kept (VersionFileReader).
  static constexpr size_t kMaxVersionLength = VersionFileReader::kMaxVersionLength;

  MacPADVersionCheckSocket();

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Starts a check of the file at `url` against `currentVersion`; returns at once, except
  // that an empty argument raises Finished(1) inside the call.
  void CheckVersion(const fw::String& url, const fw::String& currentVersion);

  const fw::String& ErrorMessage() const { return errorMessage_; }
  const fw::String& ReleaseNotes() const { return releaseNotes_; }
  // Lower case; empty until a reply yields one, and after a check that failed.
  const fw::String& NewVersion() const { return newVersion_; }
  const fw::String& ProductPageURL() const { return productPageURL_; }
  // Counted from 0; "" outside the list. The list and the product page are those of the last
  // reply that named a version: a failed check leaves them as they were.
  fw::String DownloadURL(int32_t index) const;
  int32_t DownloadURLCount() const { return static_cast<int32_t>(downloadURLs_.size()); }

  // The reply and the failure of a request; called by the socket, public for tests.
  void Event_PageReceived(const fw::String& url, int32_t httpStatus, const fw::HTTPHeaders& headers,
                          const fw::String& content) override;
  void Event_Error(int32_t code) override;

  // True when newVersion is newer than currentVersion. Both are cut into parts (runs of
  // digits, runs of other characters, single periods) and compared part by part: numbers by
  // value, text in byte order; a number or period beats text, a number beats a period. When
  // one version runs out, more numbers or periods make the longer one newer, a text part
  // (a beta mark) makes it older. Only the first kMaxVersionLength bytes of each count.
  static bool compareVersion(const fw::String& newVersion, const fw::String& currentVersion);
  static void splitVersion(const fw::String& version, std::vector<fw::String>& parts);
  // 3 for ".", 1 for a number ("0" and runs of digits not all zeros), 2 for anything else.
  static int getCharType(const fw::String& text);

 private:
  void returnError(int32_t code, const fw::String& message);

  fw::String newVersion_;
  fw::String currentVersion_;
  fw::String releaseNotes_;
  fw::String errorMessage_;
  fw::String productPageURL_;
  std::vector<fw::String> downloadURLs_;
};

}  // namespace pd
