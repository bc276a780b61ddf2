// The behaviour of the parents' "Program Updates" page: it shows the running version, starts
// a version check, shows its outcome and opens the download address. The page's controls
// belong to the parents' settings panel; this class is given them and the panel's version
// check client, and the panel's handlers call it:
//   StaticText11_Open           -> ShowCurrentVersion(appVersion)
//   "Program Updates" chosen    -> StartCheck(UpdateServer::VersionFileURL(), appVersion)
//   versionSocket_Finished      -> Finished(code)
//   downloadUpdateBut_Action    -> DownloadPressed()
//
// Text from the server reaches only plain-text controls; the release notes are held to the
// rule for text from outside (fw::OutsideText) first, and longer notes end with kNotesCut.
// The download button is enabled only after a check that found a newer version with a web
// address to download it from, and is disabled while a check runs; the address goes to
// ShowURL, which opens only http and https addresses in the browser. Nothing is downloaded or
// run by the program itself.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace fw {
class ChasingArrows;
class EditField;
class PushButton;
class StaticText;
}  // namespace fw

namespace pd {

class MacPADVersionCheckSocket;

class UpdateCheckPage {
 public:
  struct Controls {
    fw::StaticText& currentVersionText;  // "Your Current Version:" value (StaticText11)
    fw::StaticText& versionText;         // newest available version (VersionText)
    fw::StaticText& checkingText;        // the status line
    fw::EditField& releaseNotesField;    // read-only, multi-line
    fw::ChasingArrows& progressIndicator;
    fw::PushButton& downloadButton;
  };

  static const fw::String kNoUpdates;      // "No new updates available."
  static const fw::String kNewUpdate;      // "New update is available."
  static const fw::String kCouldNotCheck;  // the two-line apology shown for a failed check
  // The last line of release notes too long to show whole.
  static constexpr const char* kNotesCut = "(The rest of the notes was cut off: they were too long to show.)";

  UpdateCheckPage(const Controls& controls, MacPADVersionCheckSocket& socket);

  void ShowCurrentVersion(const fw::String& appVersion);
  void StartCheck(const fw::String& url, const fw::String& appVersion);
  void Finished(int32_t code);
  void DownloadPressed();

 private:
  Controls c_;
  MacPADVersionCheckSocket& socket_;
};

}  // namespace pd
