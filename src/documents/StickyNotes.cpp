/*
 * Keeps the notes pad's place in the notes folder: count_ from the last Open or change, position_
 * counted from 1 (0 when there are no notes), the name of the note shown and its message. Open
 * must run before Load, since Load gives nothing while count_ is 0. Load lists the folder again on
 * every call and reads the note within kMaxNoteBytes. Add and DeleteViewed keep count_ in step
 * with the files they changed.
 */
#include "documents/StickyNotes.h"

#include <algorithm>

#include "app/DocumentKind.h"
#include "documents/DocumentName.h"
#include "framework/FolderItem.h"
#include "framework/OutsideText.h"
#include "framework/Text.h"

namespace pd {

std::optional<StickyNotes> StickyNotes::OfApp() {
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(DocumentKind::kNotes);
  if (!folder || !folder->Exists()) return std::nullopt;
  return StickyNotes(folder->Path());
}

void StickyNotes::Open() {
  // Left by the Finder when the folder was copied from a Mac; never a note. Only a regular
  // file of that name goes (a link is not followed).
  if (auto folder = fw::FolderItem::FromPath(folder_.Path())) {
    if (auto finderFile = folder->Child(".DS_Store"); finderFile != nullptr && finderFile->IsRegularFile()) {
      finderFile->Delete();
    }
  }
  // The count is taken after that deletion, so the Finder's file is never counted.
  count_ = static_cast<int>(folder_.List().size());
  position_ = count_ > 0 ? 1 : 0;
  viewed_.reset();
  viewedMessage_.clear();
}

fw::String StickyNotes::CounterText() const {
  // With no notes this reads "Note 0 of 0".
  return "Note " + fw::Str(position_) + " of " + fw::Str(count_);
}

std::optional<StickyNotes::Note> StickyNotes::Load(int position) {
  if (count_ <= 0) return std::nullopt;
  // Example: with 3 notes, 0 becomes 1 and 9 becomes 3; the clamped place is kept even when the
  // read below fails.
  position_ = std::clamp(position, 1, count_);
  const std::vector<fw::String> names = folder_.List();
  // The folder can hold fewer files than count_ by now; then nothing is shown.
  if (position_ > static_cast<int>(names.size())) return std::nullopt;
  const fw::String& name = names[static_cast<size_t>(position_ - 1)];
  viewed_ = name;
  DocumentFolder::ReadResult read = folder_.ReadExplained(name, kMaxNoteBytes);
  if (!read.data) {
    // For example the reason "it is gone" becomes kNotShownStart + "it is gone.".
    viewedMessage_ = kNotShownStart + read.reason + ".";
    return Note{name, std::nullopt, false, viewedMessage_};
  }
  fw::OutsideText::Fitted fitted = fw::OutsideText::Fit(*read.data);
  viewedMessage_ = fitted.cut ? kShortened : "";
  return Note{name, std::move(fitted.text), fitted.cut, viewedMessage_};
}

StickyNotes::Added StickyNotes::Add(const fw::String& title, const fw::String& text) {
  // A used name is reported before the name rules, so it wins over a refused name; an empty title
  // skips this look-up.
  if (!title.empty() && folder_.NameUsed(title)) return Added::kNameUsed;
  switch (DocumentName::Check(title)) {
    case DocumentName::Problem::kNone:
      break;
    case DocumentName::Problem::kEmpty:  // nothing, or white space only
      return Added::kNoName;
    case DocumentName::Problem::kNotAName:
    case DocumentName::Problem::kTooLong:
      return Added::kBadName;
  }
  switch (folder_.Create(title, text)) {
    case DocumentFolder::Saved::kWritten:
      ++count_;
      viewed_ = title;  // the page goes on showing what was typed: this note
      return Added::kAdded;
    case DocumentFolder::Saved::kNameUsed:
      return Added::kNameUsed;
    case DocumentFolder::Saved::kFailed:
      break;
  }
  return Added::kFailed;
}

fw::String StickyNotes::MessageFor(Added result) {
  switch (result) {
    case Added::kAdded:
      return "";
    case Added::kNameUsed:
      return kNameUsed;
    case Added::kNoName:
      return kNoName;
    case Added::kBadName:
      return kBadName;
    case Added::kFailed:
      break;
  }
  return kNotSaved;
}

bool StickyNotes::DeleteViewed() {
  // The last remaining note is never deleted, and nothing is deleted while no note is shown.
  if (count_ <= 1 || !viewed_) return false;
  if (!folder_.Erase(*viewed_)) return false;
  viewed_.reset();
  --count_;
  // Example: deleting note 5 of 5 leaves note 4 of 4.
  position_ = std::min(position_, count_);
  return true;
}

}  // namespace pd
