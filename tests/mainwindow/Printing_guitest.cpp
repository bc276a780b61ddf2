// The print button of the save-and-print pad on the real main window: it prints the document
// of the page in front into the test PDF file and leaves that document as it was; on a page
// without a document it does nothing; when nothing could be printed the pointer shows the
// cancel cursor for a moment.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "documents/DocumentPrinter.h"
#include "painting/DrawingCanvas.h"
#include "framework/EditField.h"
#include "framework/PrintJob.h"
#include "framework/Timer.h"
#include "support/MainWindowFixture.h"
#include "support/PrintedPdf.h"
#include "support/ScratchDir.h"
#include "vector/SpiniVector.h"

namespace {

using testing_support::MainWindowFixture;
using pd::ActivityPage;
using testing_support::BoundsOf;
using testing_support::PdfPageCount;
using testing_support::RenderPdfPage;

bool Red(QRgb p) {
  return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool Blue(QRgb p) {
  return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}

// Every pixel of a picture, row by row.
std::vector<fw::Color> Pixels(const fw::PicturePtr& pic) {
  std::vector<fw::Color> all;
  fw::Graphics& g = pic->GetGraphics();
  for (int y = 0; y < pic->Height(); ++y) {
    for (int x = 0; x < pic->Width(); ++x) all.push_back(g.Pixel(x, y));
  }
  return all;
}

class Printing : public MainWindowFixture {
 protected:
  Printing() : MainWindowFixture({.linked = true, .kindFolders = true}) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    fw::PrintJob::SetOutputFileForTest(pdf_);
    Window();
  }
  void TearDown() override {
    fw::PrintJob::SetOutputFileForTest("");
    MainWindowFixture::TearDown();
  }

  // The main window linked with its drawing replaced by what `render` makes.
  static void LinkDrawing(std::function<fw::PicturePtr(int, int)> render) {
    pd::MainWindowLink::Accessors main = pd::backgroundWindow::LinkOperations();
    main.drawingPicture = std::move(render);
    pd::MainWindowLink::Link(std::move(main));
  }

  // Turns to `page`, puts the pointer on the print button and presses it.
  void PressPrintOn(ActivityPage page) {
    Window().ShowPage(page);
    Window().printButCanvas_MouseEnter();
    EXPECT_FALSE(Window().printButCanvas_MouseDown(10, 10));
  }
  fw::Timer* NothingPrintedTimer() { return Window().Find<fw::Timer>("nothingPrintedTimer"); }

  testing_support::ScratchDir out_;
  const std::string pdf_ = out_ / "printed.pdf";
};

TEST_F(Printing, ThePrintButtonPrintsTheWritingAsItIs) {
  auto& field = Control<fw::EditField>("TextField");
  field.SetText("Once upon a time");
  field.SetSelStart(0);
  field.SetSelLength(4);
  field.SetSelTextColor(fw::Color(0, 0, 255));
  field.SetSelTextSize(60);
  field.SetSelBold(true);
  const std::string before = field.StyledText();

  PressPrintOn(ActivityPage::kWriting);
  EXPECT_EQ(PdfPageCount(pdf_), 1);
  const QImage page = RenderPdfPage(pdf_, 1);
  EXPECT_FALSE(BoundsOf(page, Blue).isEmpty());  // the field's own styles
  EXPECT_EQ(field.StyledText(), before);
  EXPECT_EQ(field.SelStart(), 0);
  EXPECT_EQ(field.SelLength(), 4);
  EXPECT_EQ(CursorName(), "hand");
}

TEST_F(Printing, ThePrintButtonPrintsThePaintingAndLeavesTheCanvasAsItWas) {
  auto& canvas = Control<pd::DrawingCanvas>("DrawingCanvas1");
  fw::PicturePtr red = fw::Picture::New(200, 100, 32);
  red->GetGraphics().ForeColor = fw::Color(255, 0, 0);
  red->GetGraphics().FillRect(0, 0, 200, 100);
  canvas.openDMpic(red);
  const fw::PicturePtr buffer = canvas.GetContents();
  const std::vector<fw::Color> pixels = Pixels(buffer);
  const size_t items = canvas.shapes().size();

  PressPrintOn(ActivityPage::kPainting);
  EXPECT_EQ(PdfPageCount(pdf_), 1);
  const QRect printed = BoundsOf(RenderPdfPage(pdf_, 1), Red);
  EXPECT_NEAR(printed.width(), 200, 1);
  EXPECT_NEAR(printed.height(), 100, 1);
  EXPECT_EQ(canvas.shapes().size(), items);
  EXPECT_EQ(canvas.Buffer(), buffer);
  EXPECT_EQ(Pixels(canvas.Buffer()), pixels);
  EXPECT_EQ(CursorName(), "hand");
}

TEST_F(Printing, ThePrintButtonPrintsTheDrawingAtTheDrawingCanvassSize) {
  std::vector<std::pair<int, int>> asked;
  LinkDrawing([&](int width, int height) {
    asked.emplace_back(width, height);
    fw::PicturePtr drawing = fw::Picture::New(width, height, 32);
    drawing->GetGraphics().ForeColor = fw::Color(0, 0, 255);
    drawing->GetGraphics().FillRect(0, 0, width, height);
    return drawing;
  });
  auto& drawCanvas = Control("drawCanvas");
  auto& printCanvas = Control("drawPrintCanvas");
  ASSERT_NE(printCanvas.Width(), drawCanvas.Width());

  PressPrintOn(ActivityPage::kDrawing);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{drawCanvas.Width(), drawCanvas.Height()}}));
  EXPECT_EQ(printCanvas.Width(), drawCanvas.Width());
  EXPECT_EQ(printCanvas.Height(), drawCanvas.Height());
  EXPECT_EQ(PdfPageCount(pdf_), 1);
  const QRect printed = BoundsOf(RenderPdfPage(pdf_, 1), Blue);
  EXPECT_NEAR(printed.width(), drawCanvas.Width(), 1);
  EXPECT_EQ(CursorName(), "hand");
}

// With the main window's own link: the drawing page's vector canvas prints its shapes, and
// afterwards it still shows and picks them as before.
TEST_F(Printing, TheDrawingPrintsFromTheVectorCanvasWhichStaysAsItWas) {
  using namespace std::string_literals;
  auto& canvas = Control<pd::SpiniVector>("drawCanvas");
  // An unfilled black rectangle from (10, 20) to (110, 70), pen 4.
  const std::string text = "2\0" "10,20,110,70\0" "\0" "0-0-0\0" "4\0" "0-0-0\0" "f\1"s;
  canvas.LoadFromString(text);
  canvas.RenderToPicture();
  ASSERT_EQ(canvas.GetShapeUnder(11, 45), 1);

  PressPrintOn(ActivityPage::kDrawing);
  ASSERT_EQ(PdfPageCount(pdf_), 1);
  const QRect printed =
      BoundsOf(RenderPdfPage(pdf_, 1), [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; });
  EXPECT_NEAR(printed.width(), 100, 4);
  EXPECT_NEAR(printed.height(), 50, 4);
  EXPECT_EQ(canvas.SaveToString(), text);
  EXPECT_EQ(canvas.GetShapeUnder(11, 45), 1) << "the shape is still picked where it was";
  EXPECT_EQ(canvas.GetShapeUnder(60, 45), 0) << "an unfilled box's inside is not";
  EXPECT_EQ(CursorName(), "hand");
}

TEST_F(Printing, OnAPageWithoutADocumentThePrintButtonDoesNothing) {
  for (ActivityPage page : {ActivityPage::kHome, ActivityPage::kQuitPanel, ActivityPage::kParentsSettings,
                            ActivityPage::kCalculator}) {
    PressPrintOn(page);
    EXPECT_FALSE(std::filesystem::exists(pdf_)) << pd::PageNumber(page);
    EXPECT_EQ(CursorName(), "hand") << pd::PageNumber(page);
    EXPECT_EQ(NothingPrintedTimer(), nullptr) << pd::PageNumber(page);
  }
}

TEST_F(Printing, WhenNothingIsPrintedTheCancelCursorShowsForAMoment) {
  LinkDrawing([](int, int) { return fw::PicturePtr(); });  // a drawing that gives no picture
  PressPrintOn(ActivityPage::kDrawing);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  EXPECT_EQ(CursorName(), "cancel");
  ASSERT_NE(NothingPrintedTimer(), nullptr);
  // A second press while it shows keeps the cursor to come back to.
  EXPECT_FALSE(Window().printButCanvas_MouseDown(10, 10));
  EXPECT_EQ(CursorName(), "cancel");
  ASSERT_TRUE(NothingPrintedTimer()->FireForTest());
  EXPECT_EQ(CursorName(), "hand");
  EXPECT_FALSE(NothingPrintedTimer()->IsRunning());

  // When the pointer leaves the button meanwhile, its arrow stays.
  EXPECT_FALSE(Window().printButCanvas_MouseDown(10, 10));
  Window().printButCanvas_MouseExit();
  ASSERT_TRUE(NothingPrintedTimer()->FireForTest());
  EXPECT_EQ(CursorName(), "arrow");
}

TEST_F(Printing, WithoutAPrinterNothingIsPrintedAndTheCancelCursorShows) {
  fw::PrintJob::SetOutputFileForTest("");
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  Control<fw::EditField>("TextField").SetText("Hello");
  for (ActivityPage page : {ActivityPage::kWriting, ActivityPage::kPainting}) {
    PressPrintOn(page);
    EXPECT_EQ(CursorName(), "cancel") << pd::PageNumber(page);
    ASSERT_TRUE(NothingPrintedTimer()->FireForTest());
    EXPECT_EQ(CursorName(), "hand") << pd::PageNumber(page);
  }
  EXPECT_EQ(Control<fw::EditField>("TextField").Text(), "Hello");
}

}  // namespace
