/*
 * Screens each address with IsWebAddress, then hands it to the test opener when one is set, else
 * to the desktop's URL handler.
 */
#include "framework/ShowURL.h"

#include <QDesktopServices>
#include <QUrl>

namespace fw {
namespace {
std::function<void(const String&)>& Opener() {
  static std::function<void(const String&)> opener;
  return opener;
}
}  // namespace

bool IsWebAddress(const String& url) {
  QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  // A file URL has no host, so it fails here, and strict parsing also rejects malformed input.
  if (!parsed.isValid() || parsed.isRelative() || parsed.host().isEmpty()) return false;
  QString scheme = parsed.scheme().toLower();
  return scheme == "http" || scheme == "https";
}

void ShowURL(const String& url) {
  if (!IsWebAddress(url)) return;
  if (Opener()) {
    Opener()(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void SetUrlOpenerForTesting(std::function<void(const String&)> opener) {
  Opener() = std::move(opener);
}

}  // namespace fw
