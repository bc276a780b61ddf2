/*
 * Builds the save dialog and saves one document. Layout and CreateControls set up the window, its
 * name field, Save button, picture, message line and timer; Event_Open puts the kind's question in
 * the message line. saveButton_Action checks the typed name, finds the kind's folder, tests that
 * the name is unused, then writes the kind's bytes as a new file and marks its type codes. Each
 * failure only changes the message line, and the window closes only once the file is written.
 */
#include "documents/savePartWindow.h"

#include "app/DocumentKind.h"
#include "app/MainWindowLink.h"
#include "documents/DocumentFolder.h"
#include "documents/DocumentName.h"
#include "framework/DesignerRecord.h"
#include "framework/EditField.h"
#include "framework/FileType.h"
#include "framework/FolderItem.h"
#include "framework/RecordBuilder.h"
#include "framework/StaticText.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// Every message takes the kind's name from its DocumentKinds row.
fw::String KindName(DocumentKind kind) {
  return KindRow(kind).name;
}

// The name field is capped at kNameLimit characters by its LimitText item. The message line reads
// "Save" until Event_Open replaces it with the question.
std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "fileName",
       .className = "EditField",
       .left = 242,
       .top = 72,
       .width = 258,
       .height = 34,
       .items = {Str("Text", ""), Str("TextFont", "Comic Sans MS"), Int("TextSize", 18), Bool("Bold", true),
                 Rgb("TextColor", 0x000000), Rgb("BackColor", 0xFFFFFF), Int("Alignment", 2),
                 Bool("MultiLine", false), Bool("Border", true),
                 Int("LimitText", savePartWindow::kNameLimit)}},
      {.pos = 2,
       .name = "saveButton",
       .className = "PushButton",
       .left = 300,
       .top = 127,
       .width = 143,
       .height = 26,
       .items = {Str("Caption", "Save"), Bool("Default", true), Str("TextFont", "Comic Sans MS"),
                 Int("TextSize", 16), Bool("Bold", true)},
       .events = {"Action"}},
      {.pos = 3,
       .name = "saveDiskPicCanvas",
       .className = "Canvas",
       .left = 10,
       .top = 61,
       .width = 177,
       .height = 107,
       .picture = "saveAsDialogDiskIconUp"},
      {.pos = 4,
       .name = "saveText",
       .className = "StaticText",
       .left = 10,
       .top = 9,
       .width = 539,
       .height = 51,
       .items = {Str("Text", "Save"), Str("TextFont", "Comic Sans MS"), Int("TextSize", 15),
                 Bool("Bold", true), Rgb("TextColor", 0xFFFFFF), Int("TextAlign", 1),
                 Bool("MultiLine", true)}},
      // Gives the name field the focus as soon as the dialog is on the screen.
      {.pos = 5,
       .name = "Timer1",
       .className = "Timer",
       .items = {Int("Mode", 1), Int("Period", 1)},
       .events = {"Action"}},
  };
}

// The kind's classic type and creator codes beside the file, when it has them. The codes are
// extras: a file system without extended attributes still has the document.
void MarkCodes(const DocumentKindRow& kind, const fw::String& path) {
  // A kind whose type code is empty gets no codes; macType is read before any other test, so it
  // has to point to a string.
  if (*kind.macType == '\0') return;
  fw::FileType type;
  type.Name = kind.name;
  type.MacType = kind.macType;
  type.MacCreator = kind.macCreator;
  type.MarkFile(fw::FolderItem(path));
}

// The one road of every kind: its bytes, a new file of its folder, its codes.
DocumentFolder::Saved Write(const DocumentFolder& folder, const DocumentKindRow& kind, const fw::String& name) {
  // A kind with no content function, or one that gives nothing, fails before any file is made.
  const std::optional<fw::String> bytes = kind.content != nullptr ? kind.content() : std::nullopt;
  if (!bytes) return DocumentFolder::Saved::kFailed;
  const DocumentFolder::Saved saved = folder.Create(name, *bytes);
  // Codes are marked only on a file this call has just written, never on an existing file of that
  // name.
  if (saved == DocumentFolder::Saved::kWritten) MarkCodes(kind, folder.PathOf(name));
  return saved;
}

}  // namespace

const fw::ClassInfo& savePartWindow::Class() {
  static const fw::ClassInfo info("savePartWindow", &fw::Window::Class(), {}, {});
  return info;
}

fw::String savePartWindow::AskText(DocumentKind kind) {
  return "What do you want to name this " + KindName(kind) + "?";
}
fw::String savePartWindow::EmptyNameText(DocumentKind kind) {
  return "Please type in a name for this " + KindName(kind) + " project.";
}
fw::String savePartWindow::UsedNameText(DocumentKind kind) {
  return "Sorry, you already used that name. Please pick a new name for this " + KindName(kind) + " project.";
}
fw::String savePartWindow::BadNameText(DocumentKind kind) {
  return "Sorry, a name can't start with a dot or have a slash or a tab in it. Please pick a new name for "
         "this " +
         KindName(kind) + " project.";
}
fw::String savePartWindow::LongNameText(DocumentKind kind) {
  return "Sorry, that name is too long. Please pick a shorter name for this " + KindName(kind) + " project.";
}
fw::String savePartWindow::NotSavedText(DocumentKind kind) {
  return "Sorry, this " + KindName(kind) + " could not be saved on the computer. Please ask a grown-up for help.";
}

void savePartWindow::Layout() {
  fw::DesignerRecord::Apply(*this, fw::RecordBuilder(Class())
                                       .Str("Title", "Save")
                                       .Int("Width", 559)
                                       .Int("Height", 173)
                                       .Bool("Resizeable", false)
                                       .Int("Frame", 2)
                                       .Int("Placement", 0)
                                       .Bool("HasBackColor", true)
                                       .Col("BackColor", fw::Color(255, 0, 6))
                                       .Bool("CloseButton", false)
                                       .Bool("MinimizeButton", false)
                                       .Bool("MaximizeButton", false)
                                       .Bool("FullScreen", false)
                                       .Bool("MenuBarVisible", false)
                                       .Bool("Visible", true)
                                       .Bytes());
  // The default placement leaves a window at its Left and Top (the screen's corner): the
  // dialog stands centred in front of the main window, where the child is looking.
  MainWindowLink::CentreInFront(*this);
}

void savePartWindow::CreateControls() {
  static const HandlerTable<savePartWindow> handlers = {
      PD_HANDLER(savePartWindow, saveButton, Action),
      PD_HANDLER(savePartWindow, Timer1, Action),
  };
  CreateRows(*this, Rows(), handlers);
}

void savePartWindow::Say(const fw::String& text) {
  Member<fw::StaticText>(*this, "saveText").SetText(text);
}

// The question is set from the kind fixed at construction, before the base Event_Open runs.
void savePartWindow::Event_Open() {
  Say(AskText(typeOfFile));
  fw::Window::Event_Open();
}

// The timer fires shortly after the window is shown, when the name field can take the focus.
void savePartWindow::Timer1_Action() {
  Member<fw::EditField>(*this, "fileName").SetFocus();
}

// Order of tests: name check, folder, used name, write. Each failure only changes the message and
// returns, so the dialog stays open for another try with the same name field.
void savePartWindow::saveButton_Action() {
  const fw::String name = Member<fw::EditField>(*this, "fileName").Text();
  switch (DocumentName::Check(name)) {
    case DocumentName::Problem::kEmpty:
      Say(EmptyNameText(typeOfFile));
      return;
    case DocumentName::Problem::kNotAName:
      Say(BadNameText(typeOfFile));
      return;
    case DocumentName::Problem::kTooLong:
      Say(LongNameText(typeOfFile));
      return;
    case DocumentName::Problem::kNone:
      break;
  }
  std::optional<DocumentFolder> folder = DocumentFolder::OfKind(typeOfFile);
  if (!folder) {
    // No documents folder: nothing can take the document.
    Say(NotSavedText(typeOfFile));
    return;
  }
  // This test runs ahead of the write so the message comes before any bytes are made. If a file of
  // that name appears meanwhile, Create still reports kNameUsed.
  if (folder->NameUsed(name)) {
    Say(UsedNameText(typeOfFile));
    return;
  }
  switch (Write(*folder, KindRow(typeOfFile), name)) {
    case DocumentFolder::Saved::kWritten:
      // Closing is the only success path; the document stays in its folder, and nothing of the
      // main window changes.
      Close();
      return;
    case DocumentFolder::Saved::kNameUsed:
      Say(UsedNameText(typeOfFile));
      return;
    case DocumentFolder::Saved::kFailed:
      Say(NotSavedText(typeOfFile));
      return;
  }
}

}  // namespace pd
