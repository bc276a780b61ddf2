/*
 * Loads a writing from a folder. The file is read within kMaxBytes and parsed as a styled
 * document; the result is either its styled text or a refusal line. LoadInto hands that text to an
 * edit field.
 */
#include "documents/WritingFile.h"

#include "framework/EditField.h"
#include "framework/StyledDocument.h"
#include "framework/Text.h"

namespace pd {
namespace {

// Every refusal shares one frame, so the reason "it is not a writing" becomes "This writing can't
// be opened: it is not a writing."
WritingFile::Loaded Refused(const fw::String& reason) {
  WritingFile::Loaded loaded;
  loaded.refusal = "This writing can't be opened: " + reason + ".";
  return loaded;
}

}  // namespace

WritingFile::Loaded WritingFile::Load(const DocumentFolder& folder, const fw::String& name) {
  DocumentFolder::ReadResult read = folder.ReadExplained(name, kMaxBytes);
  if (!read.data) return Refused(read.reason);
  fw::StyledDocument::Refusal why = fw::StyledDocument::Refusal::kNone;
  std::optional<fw::StyledDocument> doc = fw::StyledDocument::Parse(*read.data, &why);
  if (!doc) {
    return Refused(why == fw::StyledDocument::Refusal::kTooManyRuns
                       ? "it has more than " + fw::Str(static_cast<int>(fw::StyledDocument::kMaxRuns)) +
                             " changes of style"
                       : fw::String("it is not a writing"));
  }
  Loaded loaded;
  // FitForScreen reports whether it cut the document; only a cut one is serialized anew, and an
  // uncut file's bytes are passed on as read.
  loaded.shortened = doc->FitForScreen();
  loaded.styledText = loaded.shortened ? doc->Serialize() : std::move(*read.data);
  return loaded;
}

WritingFile::Loaded WritingFile::LoadInto(fw::EditField& field, const DocumentFolder& folder,
                                          const fw::String& name) {
  Loaded loaded = Load(folder, name);
  if (loaded.styledText) field.SetStyledText(*loaded.styledText);
  return loaded;
}

}  // namespace pd
