// The save dialog: the child names the document of the page in front and saves it into its
// kind's folder of the documents folder. Made anew for each save with the kind "Writing",
// "Painting" or "Drawing" (fw::NewWindow<savePartWindow>("Writing")); it closes itself only
// after the document is on the disk. It changes nothing of the main window.
//
// The name is the file name exactly as typed. Names that are not one safe file name (empty,
// a leading ".", a "/", a control character, too long) and names already used in the folder
// (ignoring letter case) keep the dialog open with a message and write nothing; so does a
// failed write, which leaves nothing behind and never counts as saved.
#pragma once

#include <functional>

#include "framework/Window.h"

namespace pd {

class savePartWindow : public fw::Window {
 public:
  explicit savePartWindow(fw::String kind) : typeOfFile(std::move(kind)) {}

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The kind of document: "Writing", "Painting" or "Drawing". Set once, never changed.
  const fw::String typeOfFile;

  // Where a drawing's text comes from (the drawing page's vector canvas, linked by the main
  // window); with none linked a drawing is saved as the empty drawing.
  static void SetDrawingTextSource(std::function<fw::String()> source);

  static fw::String AskText(const fw::String& kind);
  static fw::String EmptyNameText(const fw::String& kind);
  static fw::String UsedNameText(const fw::String& kind);
  static fw::String BadNameText(const fw::String& kind);
  static fw::String LongNameText(const fw::String& kind);
  static fw::String NotSavedText(const fw::String& kind);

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
