#include "parental/UpdateCheckPage.h"

#include <string_view>

#include "framework/ChasingArrows.h"
#include "framework/EditField.h"
#include "framework/OutsideText.h"
#include "framework/PushButton.h"
#include "framework/ShowURL.h"
#include "framework/StaticText.h"
#include "framework/TextDecoding.h"
#include "parental/MacPADVersionCheckSocket.h"

namespace pd {
namespace {

// Room under the text ceiling for the line end and the line that say the notes were cut.
constexpr size_t kMaxNotesCharacters =
    fw::OutsideText::kMaxCharacters - 1 - std::string_view(UpdateCheckPage::kNotesCut).size();

// The server's notes as the field may show them: in the order they were sent (a direction
// control never turns the rest of a line around) and held to the rule for text from outside
// (fw::OutsideText), so that no reply holds the parent's desk up while the field lays it out.
// Longer notes keep their beginning and end with a line that says the rest was cut.
fw::String NotesForField(const fw::String& notes) {
  const fw::OutsideText::Fitted fitted =
      fw::OutsideText::Fit(fw::WithoutDirectionControls(notes), kMaxNotesCharacters);
  if (!fitted.cut) return fitted.text;
  return fitted.text + "\r" + UpdateCheckPage::kNotesCut;
}

}  // namespace

const fw::String UpdateCheckPage::kNoUpdates = "No new updates available.";
const fw::String UpdateCheckPage::kNewUpdate = "New update is available.";
const fw::String UpdateCheckPage::kCouldNotCheck =
    "Sorry, Pippadoon could not connect to the update server to check for new versions.\r"
    "Please make sure you are connected to the Internet and try again.";

UpdateCheckPage::UpdateCheckPage(const Controls& controls, MacPADVersionCheckSocket& socket)
    : c_(controls), socket_(socket) {}

void UpdateCheckPage::ShowCurrentVersion(const fw::String& appVersion) {
  c_.currentVersionText.SetText(appVersion);
}

void UpdateCheckPage::StartCheck(const fw::String& url, const fw::String& appVersion) {
  c_.progressIndicator.SetVisible(true);
  c_.checkingText.SetVisible(true);
  c_.downloadButton.SetEnabled(false);
  // May report at once (an empty argument): Finished then runs inside this call.
  socket_.CheckVersion(url, appVersion);
}

void UpdateCheckPage::Finished(int32_t code) {
  c_.progressIndicator.SetVisible(false);
  c_.versionText.SetTextColor(fw::RGB(255, 0, 0));
  // The server's text shows in the order it was sent: a direction control in it never turns
  // the rest of a line around. The version is short already (VersionFileReader cuts it).
  c_.versionText.SetText(fw::WithoutDirectionControls(socket_.NewVersion()));
  c_.releaseNotesField.SetText(NotesForField(socket_.ReleaseNotes()));
  c_.downloadButton.SetEnabled(false);
  switch (code) {
    case 0:
      c_.releaseNotesField.SetBold(false);
      c_.checkingText.SetText(kNoUpdates);
      break;
    case 5:
      c_.releaseNotesField.SetBold(false);
      c_.checkingText.SetText(kNewUpdate);
      c_.downloadButton.SetEnabled(fw::IsWebAddress(socket_.DownloadURL(0)));
      break;
    default:  // every failure looks alike; the status line keeps its text
      c_.releaseNotesField.SetBold(true);
      c_.releaseNotesField.SetText(kCouldNotCheck);
      break;
  }
}

void UpdateCheckPage::DownloadPressed() {
  if (!c_.downloadButton.Enabled()) return;
  fw::ShowURL(socket_.DownloadURL(0));
}

}  // namespace pd
