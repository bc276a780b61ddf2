// The sticky notes of the notes page: one plain file per note in the notes' folder of the
// documents folder (DocumentKind::kNotes), the file's name being the note's title and its content the note's text,
// written and read back unchanged (UTF-8, nothing added). The page shows one note at a time:
// `Position` (from 1; 0 with no notes) of `Count`.
//
// The list of notes is the folder's regular files in the order of DocumentFolder::List, read
// anew at every use; the count is read when the page opens and then follows the page's own
// adds and deletes. Every file operation goes through DocumentFolder, so a title is one file
// name inside the folder and nothing else: a title with "/" or a leading "." or a control
// character is refused, a new note never replaces a file, and a delete removes only a regular
// file, never a link's target.
#pragma once

#include <optional>

#include "documents/DocumentFolder.h"
#include "framework/Types.h"

namespace pd {

class StickyNotes {
 public:
  // Notes larger than this are not notes of this program: the text area shows at most
  // 200,000 characters (fw::OutsideText), 800 KB even in four-byte characters.
  static constexpr size_t kMaxNoteBytes = 1024u * 1024;

  static constexpr const char* kTitlePlaceholder = "Name your note here";
  static constexpr const char* kTextPlaceholder = "Type your note in here...";
  static constexpr const char* kNameUsed = "You already have a note called that. Pick a different name.";
  static constexpr const char* kNoName = "Oops. Type a name for this note.";
  static constexpr const char* kBadName = "Oops. A note's name can't have a / in it or start with a dot.";
  static constexpr const char* kNotSaved = "Sorry, this note could not be saved.";
  static constexpr const char* kShortened = "This note is too long: only its beginning is shown.";
  static constexpr const char* kNotShownStart = "This note can't be shown: ";

  enum class Added {
    kAdded,     // the file is written; the count grew by one
    kNameUsed,  // a note of that name exists (ignoring letter case); nothing written
    kNoName,    // the title is empty or white space only; nothing written
    kBadName,   // the title cannot be a file name in the folder; nothing written
    kFailed,    // the folder or the write failed; nothing left behind
  };

  // A note's text is held to the rule for text from outside (fw::OutsideText) before the page
  // shows it; the file stays as it is.
  struct Note {
    fw::String title;
    std::optional<fw::String> text;  // nothing when the file could not be read
    bool shortened = false;          // the text is the beginning of a longer note
    // For the message line: kShortened, kNotShownStart and the reason, or "".
    fw::String message;
  };

  explicit StickyNotes(fw::String folderPath) : folder_(std::move(folderPath)) {}

  // The notes' folder of the application's documents folder; nothing without a documents
  // folder or when the notes' folder in it is not a folder (missing, a file, a link).
  static std::optional<StickyNotes> OfApp();

  const fw::String& FolderPath() const { return folder_.Path(); }

  // Reads the folder: removes the Finder's ".DS_Store" if one is there, counts the notes and
  // goes to the first (position 0 when there is none). Nothing is loaded.
  void Open();

  int Count() const { return count_; }
  int Position() const { return position_; }
  // "Note <position> of <count>".
  fw::String CounterText() const;

  // Goes to `position` (kept within 1..Count) and reads the note listed there; nothing when the
  // folder holds no note at that position now (notes removed or the folder gone since Open),
  // and then the note on view stays the one shown before.
  std::optional<Note> Load(int position);

  // The message of the note last loaded ("" when it had none or none was loaded since Open).
  const fw::String& ViewedMessage() const { return viewedMessage_; }

  // True when there is a note after / before the position; no wrapping round.
  bool HasNext() const { return position_ + 1 <= count_; }
  bool HasPrevious() const { return position_ - 1 >= 1; }

  // Writes a new note. The name test comes first, then the blank test: a title that is empty
  // or white space only (any kind of space, DocumentName::Check) is blank. On success the
  // count grows and the position stays; the page keeps showing the title and text just saved,
  // so the new note is the note on view.
  Added Add(const fw::String& title, const fw::String& text);
  // The message the page shows for an add that did not work ("" for kAdded).
  static fw::String MessageFor(Added result);

  // Removes the note on view: the note last loaded or added, whatever the title line reads
  // now. Refused while the page shows the only note or none. True when the file went; then the
  // count drops and the position stays (or moves to the new last note), ready for
  // Load(Position()).
  bool DeleteViewed();

 private:
  DocumentFolder folder_;
  int count_ = 0;
  int position_ = 0;
  std::optional<fw::String> viewed_;  // the file name of the note on view
  fw::String viewedMessage_;
};

}  // namespace pd
