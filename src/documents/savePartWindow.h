// The save dialog: the child names the document of the page in front and saves it into its
// kind's folder of the documents folder. Made anew for each save with the kind of that page
// (fw::NewWindow<savePartWindow>(DocumentKind::kWriting)); it closes itself only after the
// document is on the disk. It changes nothing of the main window. Every kind is saved the
// same way: its bytes from its row of DocumentKinds, written as a new file of its folder, and
// its type and creator codes, when it has them, marked beside the file.
//
// The name is the file name exactly as typed. Names that are not one safe file name (empty,
// a leading ".", a "/", a control character, too long) and names already used in the folder
// (ignoring letter case) keep the dialog open with a message and write nothing; so does a
// failed write, which leaves nothing behind and never counts as saved.
#pragma once

#include "app/DocumentKind.h"
#include "framework/Window.h"

namespace pd {

class savePartWindow : public fw::Window {
 public:
  explicit savePartWindow(DocumentKind kind) : typeOfFile(kind) {}

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The kind of document. Set once, never changed.
  const DocumentKind typeOfFile;

  // The dialog's messages, each naming the kind.
  static fw::String AskText(DocumentKind kind);
  static fw::String EmptyNameText(DocumentKind kind);
  static fw::String UsedNameText(DocumentKind kind);
  static fw::String BadNameText(DocumentKind kind);
  static fw::String LongNameText(DocumentKind kind);
  static fw::String NotSavedText(DocumentKind kind);

  // The most characters the name field takes.
  static constexpr int kNameLimit = 28;

  void Event_Open() override;
  void Event_Close() override {}
  void Timer1_Action();
  void saveButton_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void Say(const fw::String& text);
};

}  // namespace pd
