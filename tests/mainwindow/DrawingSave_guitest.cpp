// Saving on the drawing page: the file is the drawing page's canvas as drawing text, byte for
// byte (NUL and SOH bytes included), as it is when the child presses Save in the dialog.
#include <gtest/gtest.h>

#include <string>

#include "documents/savePartWindow.h"
#include "framework/PagePanel.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchDir.h"
#include "vector/SpiniVector.h"

namespace {

using testing_support::MainWindowFixture;
using namespace std::string_literals;

class DrawingSave : public MainWindowFixture {
 protected:
  DrawingSave() : MainWindowFixture({.linked = true, .kindFolders = true}) {}
};

TEST_F(DrawingSave, TheFileIsTheCanvasDrawingTextWhenSaveIsPressed) {
  const std::string drawing = "2\0" "10,20,110,70\0" "\0" "255-0-0\0" "2\0" "0-0-255\0" "t\1"
                              "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
  auto& canvas = Control<pd::SpiniVector>("drawCanvas");
  canvas.LoadFromString("9\0" "0,0,1,1\0" "5,0\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s);
  Control<fw::PagePanel>("mainPanel").SetValue(3);
  EXPECT_FALSE(Window().saveButCanvas_MouseDown(0, 0));
  pd::savePartWindow* dialog = nullptr;
  for (fw::Window* w : fw::Window::OpenWindows()) {
    if (auto* s = dynamic_cast<pd::savePartWindow*>(w)) dialog = s;
  }
  ASSERT_NE(dialog, nullptr);
  canvas.LoadFromString(drawing);  // what the canvas holds when Save is pressed counts
  ASSERT_TRUE(SaveAs(*dialog, "House"));
  EXPECT_EQ(testing_support::ScratchDir::Read((Docs() / "Draw" / "House").string()), drawing);

  // An empty drawing is an empty file.
  canvas.ClearImage();
  EXPECT_FALSE(Window().saveButCanvas_MouseDown(0, 0));
  dialog = nullptr;
  for (fw::Window* w : fw::Window::OpenWindows()) {
    if (auto* s = dynamic_cast<pd::savePartWindow*>(w)) dialog = s;
  }
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SaveAs(*dialog, "Nothing"));
  EXPECT_EQ(testing_support::ScratchDir::Read((Docs() / "Draw" / "Nothing").string()), "");
}

}  // namespace
