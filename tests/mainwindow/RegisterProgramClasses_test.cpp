// The program classes that the main window allocates by name: each is registered under its own
// class name, keeps the record keys its records are written with, is designed as its
// subsystem designs it, and has the members the main window reaches by name.
#include "mainwindow/RegisterProgramClasses.h"

#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "fakes/FakeResourceFork.h"
#include "framework/ClassRegistry.h"
#include "framework/ContainerControl.h"
#include "framework/DesignerRecord.h"
#include "framework/Picture.h"
#include "framework/RecordBuilder.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "learning/FlashcardMainWin.h"
#include "painting/DrawingCanvas.h"
#include "support/InstalledStoreFixture.h"
#include "vector/SpiniVector.h"

namespace {

// Registration runs before the base SetUp, so every class name is known before the fake store is
// set up and any panel is built.
class ProgramClasses : public testing_support::FakeStoreTest {
 protected:
  void SetUp() override {
    pd::RegisterProgramClasses();
    // Panels set the pictures of their layout as they build their controls.
    FakeStoreTest::SetUp();
  }

  // A panel of `className` placed on a host window, which builds its own controls.
  fw::ContainerControl& Place(const fw::String& className) {
    // EXPECT is used here instead of ASSERT, because a gtest ASSERT can only be used in a function
    // that returns void, and this one returns a reference.
    auto object = fw::ClassRegistry::New(className);
    EXPECT_NE(object, nullptr) << className;
    auto* panel = dynamic_cast<fw::ContainerControl*>(object.get());
    EXPECT_NE(panel, nullptr) << className << " is not a panel";
    // The host window takes the panel under its class name plus "1". The member test uses that
    // same name to find a panel that an earlier case already placed.
    host_.AddControl(className + "1", std::move(object));
    return *panel;
  }

  // host_ owns every panel placed during the test.
  fw::Window host_;
};

TEST_F(ProgramClasses, RegisteredUnderTheirOwnClassNames) {
  // The list covers panels, both canvases, a slider and a socket. Each must be built by name and
  // report that same name as its class name.
  for (const char* name :
       {"DrawingCanvas", "SpiniVector", "PDSliderClass", "puzzleWindow", "clockWindow", "calculatorWindow",
        "magnaWindow", "KeyboardWindow", "dictWindow", "AnalogClockContainer", "CalContainer",
        "ImageLibraryPreviewContainer", "parentQuitWindow", "parentSettingsWindow", "FlashcardMainWin",
        "HelpButtonCanvas", "MacPADVersionCheckSocket"}) {
    auto object = fw::ClassRegistry::New(name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->GetClass().Name(), name);
  }
}

// Keys that the main window's records use: a class's own properties follow its base's, so a
// property missing from or added to the list shifts every key after it.
TEST_F(ProgramClasses, RecordKeysFollowTheDeclarationOrder) {
  // One expected key for one property of one class. Keys are written in hex, so DrawingCanvas's
  // EraseBackground at 0x25 and CurrentTool at 0x27 leave one key between them.
  struct Case {
    const char* className;
    const char* property;
    int key;
  };
  const Case cases[] = {
      {"DrawingCanvas", "EraseBackground", 0x25},
      {"DrawingCanvas", "CurrentTool", 0x27},
      {"DrawingCanvas", "Fill", 0x29},
      {"DrawingCanvas", "foreColor", 0x2a},
      {"SpiniVector", "Dragging", 0x39},
      {"SpiniVector", "Resizing", 0x3a},
      {"SpiniVector", "DrawToScreen", 0x3b},
      {"SpiniVector", "rotating", 0x40},
      {"SpiniVector", "RotateMode", 0x43},
      {"SpiniVector", "newClr", 0x47},
      {"SpiniVector", "newFill", 0x4a},
      {"SpiniVector", "connecting", 0x4f},
      {"SpiniVector", "newFillClr", 0x52},
      {"SpiniVector", "BlockRefresh", 0x54},
      {"SpiniVector", "tracing", 0x56},
      {"SpiniVector", "closeFreehand", 0x57},
      {"SpiniVector", "forceSquare", 0x58},
      {"SpiniVector", "undoFill", 0x5d},
      {"SpiniVector", "undoClr", 0x5e},
      {"SpiniVector", "undoFillClr", 0x5f},
      {"SpiniVector", "gotoString", 0x64},
      {"SpiniVector", "crot", 0x68},
      {"PDSliderClass", "Minimum", 0x20},
      {"PDSliderClass", "LiveScroll", 0x25},
      {"FlashcardMainWin", "CurrentQuestionIndex", 0x46},
      {"puzzleWindow", "solved", 0x43},
      {"CalContainer", "ChangedByCode", 0x40},
      {"dictWindow", "EraseBackground", 0x3f},
      {"HelpButtonCanvas", "EraseBackground", 0x25},
      {"MacPADVersionCheckSocket", "Port", 0x01},
  };
  for (const auto& c : cases) {
    auto object = fw::ClassRegistry::New(c.className);
    ASSERT_NE(object, nullptr) << c.className;
    EXPECT_EQ(object->GetClass().KeyOf(c.property), c.key) << c.className << "." << c.property;
  }
  // SpiniVector must add exactly 67 properties to Canvas's, so adding or removing one breaks this
  // count as well as the keys above.
  EXPECT_EQ(pd::SpiniVector::Class().PropertyCount(), fw::Canvas::Class().PropertyCount() + 67);
}

// Each panel as its own subsystem designs it, before the main window's record places it.
TEST_F(ProgramClasses, PanelsHaveTheirDesignedSizeAndLook) {
  struct Case {
    const char* className;
    int width, height;
    bool visible, eraseBackground;
  };
  const Case cases[] = {
      {"puzzleWindow", 240, 239, true, true},
      {"clockWindow", 510, 113, true, false},
      {"calculatorWindow", 260, 288, true, true},
      {"magnaWindow", 362, 362, false, true},
      {"KeyboardWindow", 539, 163, true, true},
      {"dictWindow", 628, 433, true, true},
      {"AnalogClockContainer", 128, 128, true, false},
      {"CalContainer", 533, 418, true, true},
      {"ImageLibraryPreviewContainer", 643, 440, true, true},
      {"parentQuitWindow", 502, 177, true, true},
      {"parentSettingsWindow", 643, 440, true, true},
      {"FlashcardMainWin", 643, 440, true, true},
  };
  // Each panel is placed on the host and its built size, visibility and EraseBackground are
  // compared. magnaWindow is the only panel designed hidden, and clockWindow and
  // AnalogClockContainer are the two that don't erase their background.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    fw::ContainerControl& panel = Place(c.className);
    EXPECT_EQ(panel.Width(), c.width);
    EXPECT_EQ(panel.Height(), c.height);
    EXPECT_EQ(panel.Visible(), c.visible);
    EXPECT_EQ(panel.EraseBackground(), c.eraseBackground);
  }
}

// What the main window reaches inside its panels: timers it starts and stops, fields it
// focuses, lines a look-up writes.
TEST_F(ProgramClasses, PanelsHoldTheMembersTheWindowReachesByName) {
  struct Case {
    const char* panel;
    const char* member;
    const char* className;
    // The mode and period are checked only when the member turns out to be a timer; the zeros in
    // the other rows are never read.
    int mode, period;  // timers only
  };
  const Case cases[] = {
      {"KeyboardWindow", "Timer1", "Timer", 0, 250},
      {"clockWindow", "clockDetailTimer", "Timer", 0, 500},
      {"AnalogClockContainer", "Timer1", "Timer", 0, 500},
      {"magnaWindow", "Timer1", "Timer", 0, 10},
      {"dictWindow", "EditField2", "EditField", 0, 0},
      {"dictWindow", "wordCopyText", "StaticText", 0, 0},
      {"dictWindow", "startLetterText", "StaticText", 0, 0},
      {"FlashcardMainWin", "quizQuestionText", "EditField", 0, 0},
      {"parentQuitWindow", "parentPassLoginText", "EditField", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + "." + c.member);
    // Reuses a panel placed by an earlier case, so dictWindow's three members are checked on one
    // instance instead of a second panel added under the same name.
    fw::ContainerControl* panel = host_.Find<fw::ContainerControl>(std::string(c.panel) + "1");
    if (panel == nullptr) panel = &Place(c.panel);
    fw::Object* member = panel->Lookup(c.member);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetClass().Name(), c.className);
    // The host's own lookup must not find the member, so names inside a panel cannot clash with
    // the window's names.
    EXPECT_EQ(host_.Lookup(c.member), nullptr) << "a panel's names are its own";
    if (auto* timer = dynamic_cast<fw::Timer*>(member)) {
      EXPECT_EQ(timer->Mode(), c.mode);
      EXPECT_EQ(timer->Period(), c.period);
      // Timers are built stopped, and each must already carry its designed period, in the same
      // units as the table, before anything starts it.
      EXPECT_FALSE(timer->IsRunning());
    }
  }
}

// The window's record replaces a panel's design and sets the panel's own properties.
TEST_F(ProgramClasses, PlacementRecordReplacesTheDesign) {
  // magnaWindow is designed hidden at 362 x 362; the record below overrides both the visibility
  // and the size.
  fw::ContainerControl& magnifier = Place("magnaWindow");
  fw::DesignerRecord::Apply(magnifier, fw::RecordBuilder(magnifier.GetClass())
                                           .Bool("Visible", true)
                                           .Int("Width", 643)
                                           .Int("Height", 440)
                                           .Bool("EraseBackground", true)
                                           .Bytes());
  EXPECT_TRUE(magnifier.Visible());
  EXPECT_EQ(magnifier.Width(), 643);
  EXPECT_EQ(magnifier.Height(), 440);

  auto& flashcards = dynamic_cast<pd::FlashcardMainWin&>(Place("FlashcardMainWin"));
  fw::DesignerRecord::Apply(flashcards,
                            fw::RecordBuilder(flashcards.GetClass()).Int("CurrentQuestionIndex", 7).Bytes());
  // A property of the panel's own class, not its base's, is also set by the record and read back
  // through its accessor.
  EXPECT_EQ(flashcards.CurrentQuestionIndex(), 7);
}

TEST_F(ProgramClasses, VectorCanvasRecordSetsItsStateAndOpenSetsTheStartValues) {
  // A canvas built on its own, without any host, so only the record and Open can set its state.
  pd::SpiniVector canvas;
  fw::DesignerRecord::Apply(canvas, fw::RecordBuilder(canvas.GetClass())
                                        .Bool("newFill", true)
                                        .Bool("crot", true)
                                        .Col("newFillClr", fw::Color(1, 2, 3))
                                        .Col("undoClr", fw::Color(4, 5, 6))
                                        .Bytes());
  EXPECT_TRUE(canvas.newFill);
  EXPECT_TRUE(canvas.crot);
  EXPECT_EQ(canvas.newFillClr, fw::Color(1, 2, 3));
  EXPECT_EQ(canvas.undoClr, fw::Color(4, 5, 6));

  int selected = -1;
  canvas.InstallEventHandler<void(int)>("SelChanged", [&](int index) { selected = index; });
  // Open resets newFill to false even though the record set it to true. It also sets the start
  // colour, border, side count, corner sizes and tool.
  canvas.Event_Open();
  EXPECT_FALSE(canvas.newFill);  // its own Open decides the next shape's fill
  EXPECT_EQ(canvas.newClr, fw::Color(0, 0, 0));
  EXPECT_EQ(canvas.newBord, 1);
  EXPECT_EQ(canvas.newNumSides, 5);
  EXPECT_EQ(canvas.newRndWdt, 5);
  EXPECT_EQ(canvas.newRndHgt, 5);
  EXPECT_EQ(canvas.curTool, canvas.ToolArrow);
  const int tools[] = {canvas.ToolArrow,     canvas.ToolLine,       canvas.ToolRect,     canvas.ToolOval,
                       canvas.ToolRoundRect, canvas.ToolPoly,       canvas.toolOpenPoly, canvas.toolPolygon,
                       canvas.ToolFreehand,  canvas.toolShapeBurst, canvas.toolAddCurve};
  // Each tool constant equals its cell in the tool grid, from 0 to 10.
  for (int cell = 0; cell < 11; ++cell) EXPECT_EQ(tools[cell], cell) << "tool grid cell " << cell;
  // The event passes the same index to the handler installed above.
  canvas.Event_SelChanged(3);
  EXPECT_EQ(selected, 3);
}

TEST_F(ProgramClasses, PaintingCanvasOpensOnAWhiteSheetInABlackFrame) {
  pd::DrawingCanvas canvas;
  fw::DesignerRecord::Apply(canvas, fw::RecordBuilder(canvas.GetClass())
                                        .Int("Width", 20)
                                        .Int("Height", 10)
                                        .Str("CurrentTool", "FRHD")
                                        .Bool("Fill", true)
                                        .Col("foreColor", fw::Color(9, 8, 7))
                                        .Bytes());
  EXPECT_EQ(canvas.CurrentTool(), "FRHD");
  EXPECT_TRUE(canvas.Fill());
  EXPECT_EQ(canvas.foreColor(), fw::Color(9, 8, 7));
  // Open builds the backdrop at the record's 20 x 10 size.
  canvas.Event_Open();
  fw::PicturePtr sheet = canvas.Backdrop();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Width(), 20);
  EXPECT_EQ(sheet->Height(), 10);
  fw::Graphics& g = sheet->GetGraphics();
  struct Pixel {
    int x, y;
    fw::Color colour;
  };
  const fw::Color black(0, 0, 0), white(255, 255, 255);
  // The four corners are black while pixels one step inside are white, which shows the frame is
  // exactly one pixel wide.
  for (const Pixel& p : {Pixel{0, 0, black}, Pixel{19, 9, black}, Pixel{19, 0, black}, Pixel{0, 9, black},
                         Pixel{1, 1, white}, Pixel{18, 8, white}, Pixel{10, 5, white}}) {
    EXPECT_EQ(g.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

}  // namespace
