// Printing writings, paintings and drawings into the test PDF file, read back with pdfinfo
// (pages) and pdftoppm (pixels at one per point): a writing's blocks, one per page, in the
// block at (36, 36); a painting centred for its canvas; a drawing from the page's top-left
// corner; and nothing at all without a printer or a drawing.
#include "documents/DocumentPrinter.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MainWindowLink.h"
#include "framework/Graphics.h"
#include "framework/PrintJob.h"
#include "framework/Window.h"
#include "support/PrintedPdf.h"
#include "support/ScratchDir.h"

namespace {

using pd::DocumentPrinter;
using testing_support::BoundsOf;
using testing_support::PdfPageCount;
using testing_support::PrintableAreaOnSheet;
using testing_support::RenderPdfPage;
using Outcome = DocumentPrinter::Outcome;

bool Red(QRgb p) {
  return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool Green(QRgb p) {
  return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
}
bool Blue(QRgb p) {
  return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}
bool Black(QRgb p) {
  return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}
// Clearly inked: the printed page's image is compressed, which leaves faint specks near edges.
bool Ink(QRgb p) {
  return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200;
}

// Each edge of `got` within one point of `want` (the page is laid over the printable area,
// which is a fraction of a point larger than the page).
void ExpectNear(const QRect& got, const QRect& want, const std::string& what) {
  EXPECT_NEAR(got.left(), want.left(), 1) << what;
  EXPECT_NEAR(got.top(), want.top(), 1) << what;
  EXPECT_NEAR(got.right(), want.right(), 1) << what;
  EXPECT_NEAR(got.bottom(), want.bottom(), 1) << what;
}

fw::StyledRun StyledRunOf(const std::string& text, int size, fw::Color color) {
  fw::StyledRun run;
  run.text = text;
  run.font = "System";
  run.size = size;
  run.color = color;
  return run;
}

fw::PicturePtr Filled(int w, int h, fw::Color c) {
  fw::PicturePtr pic = fw::Picture::New(w, h, 32);
  fw::Graphics& g = pic->GetGraphics();
  g.ForeColor = c;
  g.FillRect(0, 0, w, h);
  return pic;
}

class DocumentPrinting : public testing::Test {
 protected:
  void SetUp() override { fw::PrintJob::SetOutputFileForTest(pdf_); }
  void TearDown() override {
    fw::PrintJob::SetOutputFileForTest("");
    pd::MainWindowLink::Unlink();
  }

  // A main window of the test's own whose drawing is what `render` makes at the asked size.
  void LinkDrawing(std::function<fw::PicturePtr(int, int)> render) {
    pd::MainWindowLink::Accessors main;
    main.get = [this]() -> fw::Window& { return main_; };
    main.existing = [this] { return &main_; };
    main.drawingPicture = std::move(render);
    pd::MainWindowLink::Link(std::move(main));
  }

  testing_support::ScratchDir scratch_;
  const std::string pdf_ = scratch_ / "printed.pdf";
  const QRect area_ = PrintableAreaOnSheet();
  fw::Window main_;
};

TEST_F(DocumentPrinting, AWritingPrintsOneBlockPerPageAndEveryLineMovesOn) {
  const fw::Color red(255, 0, 0), green(0, 230, 0), blue(0, 0, 255);
  // 300-pixel lines: one fits into a 600-high block, two do not. 800-pixel lines are taller
  // than a block and must still move the text on, one line per page.
  fw::StyledDocument threeLines;
  threeLines.Append(StyledRunOf("A\r", 300, red));
  threeLines.Append(StyledRunOf("B\r", 300, green));
  threeLines.Append(StyledRunOf("C", 300, blue));
  fw::StyledDocument tallLines;
  tallLines.Append(StyledRunOf("H\rI", 800, fw::Color(0, 0, 0)));
  struct Case {
    const char* name;
    fw::StyledDocument writing;
    int pages;
  } cases[] = {
      {"empty writing: one blank page, no new page", fw::StyledDocument(), 1},
      {"three lines of one block each", threeLines, 3},
      {"two lines taller than a block", tallLines, 2},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(pdf_);
    ASSERT_EQ(DocumentPrinter::PrintWriting(c.writing), Outcome::kPrinted) << c.name;
    EXPECT_EQ(PdfPageCount(pdf_), c.pages) << c.name;
  }

  // The empty writing's page is blank.
  std::filesystem::remove(pdf_);
  ASSERT_EQ(DocumentPrinter::PrintWriting(fw::StyledDocument()), Outcome::kPrinted);
  EXPECT_TRUE(BoundsOf(RenderPdfPage(pdf_, 1), Ink).isEmpty());

  // Each page of the three-line writing holds its own line, in its own colour, inside the
  // block at (36, 36), 492 wide and 600 high.
  std::filesystem::remove(pdf_);
  ASSERT_EQ(DocumentPrinter::PrintWriting(threeLines), Outcome::kPrinted);
  const QRect block(area_.left() + 36, area_.top() + 36, 492, 600);
  bool (*colours[])(QRgb) = {Red, Green, Blue};
  for (int page = 1; page <= 3; ++page) {
    const QImage image = RenderPdfPage(pdf_, page);
    ASSERT_FALSE(image.isNull()) << page;
    const QRect ink = BoundsOf(image, Ink);
    const QRect own = BoundsOf(image, colours[page - 1]);
    EXPECT_FALSE(own.isEmpty()) << "page " << page;
    EXPECT_TRUE(block.adjusted(-1, -1, 1, 1).contains(ink))
        << "page " << page << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << " outside the block at " << block.x() << "," << block.y();
    for (int other = 0; other < 3; ++other) {
      if (other != page - 1) {
        EXPECT_TRUE(BoundsOf(image, colours[other]).isEmpty()) << "page " << page;
      }
    }
  }
}

TEST_F(DocumentPrinting, APaintingStandsCentredForItsCanvasAndIsCutEvenlyWhenLarger) {
  struct Case {
    const char* name;
    int canvasWidth;
    int canvasHeight;
  } cases[] = {
      {"the painting page's canvas", 523, 450},
      // Odd differences: the halves are -50.5 and -30.5, made integers towards zero.
      {"a canvas larger than the page", area_.width() + 101, area_.height() + 61},
  };
  for (const Case& c : cases) {
    // The painting is the canvas less its one-pixel frame, red with a blue mark at its centre.
    const int w = c.canvasWidth - 2, h = c.canvasHeight - 2;
    fw::PicturePtr painting = Filled(w, h, fw::Color(255, 0, 0));
    fw::Graphics& g = painting->GetGraphics();
    g.ForeColor = fw::Color(0, 0, 255);
    g.FillRect(w / 2 - 3, h / 2 - 3, 6, 6);

    std::filesystem::remove(pdf_);
    ASSERT_EQ(DocumentPrinter::PrintPainting(painting, c.canvasWidth, c.canvasHeight), Outcome::kPrinted) << c.name;
    ASSERT_EQ(PdfPageCount(pdf_), 1) << c.name;
    const QImage page = RenderPdfPage(pdf_, 1);
    ASSERT_FALSE(page.isNull());
    const int left = static_cast<int>((area_.width() - c.canvasWidth) / 2.0);
    const int top = static_cast<int>((area_.height() - c.canvasHeight) / 2.0);
    const QRect placed = QRect(area_.left() + left, area_.top() + top, w, h) & area_;
    ExpectNear(BoundsOf(page, [](QRgb p) { return Red(p) || Blue(p); }), placed, c.name);
    const QRect mark = BoundsOf(page, Blue);
    ASSERT_FALSE(mark.isEmpty()) << c.name;
    EXPECT_NEAR(mark.center().x(), area_.center().x(), 2) << c.name;
    EXPECT_NEAR(mark.center().y(), area_.center().y(), 2) << c.name;
  }
}

TEST_F(DocumentPrinting, ADrawingStartsAtThePagesTopLeftCornerAndIsCutAtTheRightAndBottom) {
  std::vector<std::pair<int, int>> asked;
  fw::PicturePtr last;
  LinkDrawing([&](int width, int height) {
    asked.emplace_back(width, height);
    last = Filled(width, height, fw::Color(0, 230, 0));
    fw::Graphics& g = last->GetGraphics();
    g.ForeColor = fw::Color(0, 0, 0);
    g.FillRect(0, 0, 4, 4);  // the drawing's own top-left corner
    return last;
  });
  struct Case {
    const char* name;
    int width;
    int height;
  } cases[] = {
      {"the drawing page's canvas", 534, 450},
      {"wider and higher than the page", area_.width() + 40, area_.height() + 40},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(pdf_);
    ASSERT_EQ(DocumentPrinter::PrintDrawing(c.width, c.height), Outcome::kPrinted) << c.name;
    EXPECT_EQ(asked.back(), std::make_pair(c.width, c.height)) << c.name;
    ASSERT_EQ(PdfPageCount(pdf_), 1) << c.name;
    const QImage page = RenderPdfPage(pdf_, 1);
    ASSERT_FALSE(page.isNull());
    ExpectNear(BoundsOf(page, [](QRgb p) { return Green(p) || Black(p); }),
               QRect(area_.topLeft(), QSize(c.width, c.height)) & area_, c.name);
    ExpectNear(BoundsOf(page, Black), QRect(area_.topLeft(), QSize(4, 4)), c.name);
    // Printing drew on the page only: the rendered drawing is as the main window made it.
    EXPECT_EQ(last->GetGraphics().Pixel(10, 10), fw::Color(0, 230, 0)) << c.name;
  }
}

TEST_F(DocumentPrinting, NoDrawingPictureMeansNothingIsPrinted) {
  // No main window linked, one without a drawing, and one whose drawing gives no picture.
  EXPECT_EQ(DocumentPrinter::PrintDrawing(534, 450), Outcome::kNothingToPrint);
  LinkDrawing(nullptr);
  EXPECT_EQ(DocumentPrinter::PrintDrawing(534, 450), Outcome::kNothingToPrint);
  LinkDrawing([](int, int) { return fw::PicturePtr(); });
  EXPECT_EQ(DocumentPrinter::PrintDrawing(534, 450), Outcome::kNothingToPrint);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(DocumentPrinting, WithoutAPrinterNothingIsPrinted) {
  fw::PrintJob::SetOutputFileForTest("");
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  LinkDrawing([](int w, int h) { return fw::Picture::New(w, h, 32); });
  fw::StyledDocument writing;
  writing.Append(StyledRunOf("Hello", 12, fw::Color(0, 0, 0)));
  EXPECT_EQ(DocumentPrinter::PrintWriting(writing), Outcome::kNoPrinter);
  EXPECT_EQ(DocumentPrinter::PrintPainting(fw::Picture::New(521, 448, 32), 523, 450), Outcome::kNoPrinter);
  EXPECT_EQ(DocumentPrinter::PrintDrawing(534, 450), Outcome::kNoPrinter);
}

}  // namespace
