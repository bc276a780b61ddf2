// The colour picker: a small modal window titled "Colors" that shows the colour spectrum and
// stands next to the swatch that opened it. One click on the spectrum takes the colour shown
// under the mouse, reports it to the opener (which writes it into its page's target), refills
// the swatch inside its one-pixel ring and closes the picker. It has no close button: a pick is
// the way out.
//
// The picker learns its opener from the main window: the activity page shown (1 writing, 2
// painting, 3 drawing) and, on the drawing page, which swatch was pressed ("Inside" or
// "Outside"), read when it opens and again at the click. On any other page it stays where the
// framework put it and a click changes nothing.
//
// A new picker is made for every swatch press (Open). Pickers live until they are closed and a
// newer one has been made, so a handler that replaces its reference to a picker never destroys
// one that is still open.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/MainWindowLink.h"
#include "framework/Window.h"

namespace pd {

class Dialog1 : public fw::Window {
 public:
  struct Opener {
    // The drawing page's swatch that opened the picker: "Inside" or "Outside".
    std::function<fw::String()> paintButClicked;
    // Writes the picked colour into the opening page's target (called before the swatch is
    // refilled and the picker closes).
    std::function<void(fw::Color)> chosen;
  };

  static constexpr int kWidth = 487;
  static constexpr int kHeight = 236;

  explicit Dialog1(Opener opener);
  ~Dialog1() override;

  // Makes, places and shows a new picker.
  static std::shared_ptr<Dialog1> Open(Opener opener);

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The swatch of the current page that the picker serves; nothing on no such page.
  std::optional<ColourSwatch> TheSwatch() const;

  void Event_Open() override;
  bool Canvas1_MouseDown(int x, int y);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  Opener opener_;
};

}  // namespace pd
