// The real program on its own X server with documents no child makes, each of which once froze
// the desk: a writing of 200,000 style runs (6.6 MB) chosen in the writings drawer, a note of
// 4 MB on one line without a space, drawings of a million empty records and of one shape of
// 30 MB chosen in the drawings drawer, and a camera's 50-megapixel photo chosen in the paintings
// drawer. Each is refused or cut where it is read (the photo is read on a worker), the desk
// answers the next click (a launcher, whose page must show), and the files stay as they were.
// The limit on waiting is generous for the sanitizer build; the time itself is measured by
// bench/outside_input_bench and bench/paintings_drawer_bench.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/PDPreferences.h"
#include "framework/StyledDocument.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"
#include "support/PhotoFixtures.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DeskSession;
using testing_support::PixelsAre;
using testing_support::ScratchDir;

constexpr int kAnswerMs = testing_support::XServer::kStepMs;
const QRgb kSelectedRow = qRgb(61, 128, 223);

std::string ManyRuns(size_t runs) {
  fw::StyledDocument doc;
  for (size_t i = 0; i < runs; ++i) {
    fw::StyledRun r;
    r.text = "a";
    r.font = "Comic Sans MS";
    r.size = 14;
    r.bold = i % 2 == 0;
    doc.runs.push_back(r);
  }
  return doc.Serialize();
}

std::string OneHugeShape(size_t bytes) {
  std::string coord;
  coord.reserve(bytes);
  while (coord.size() < bytes) coord += "10,20,";
  coord += "30";
  return std::string("6") + '\0' + coord + '\0' + '\0' + "0-0-0" + '\0' + "1" + '\0' + "0-0-0" + '\0' + "f\1";
}

class HostileDocuments : public testing::Test {
 protected:
  // Lays the document out in the documents folder before the desk starts.
  void Put(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::string path = desk_.Scratch().Write("home/Documents/Pippadoon/" + folder + "/" + name, bytes);
    files_[path] = bytes;
  }
  bool Start() {
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    prefs.drawEnabled = true;
    return desk_.Start(prefs);
  }

  // The middle of row `row` of a drawer's list, right of its text.
  static QPoint RowPoint(const char* list, int row) {
    const QRect area = DeskSession::ControlArea(list);
    return area.topLeft() + QPoint(area.width() - 30, row * 40 + 20);
  }
  // Clicks the row and waits until the list shows it chosen: the desk answered that click.
  bool Choose(const char* list, int row) {
    const QPoint at = RowPoint(list, row);
    desk_.Click(at);
    auto chosen = [&](const QImage& s) { return PixelsAre(s, {at}, kSelectedRow); };
    return chosen(desk_.X().WaitForScreen(chosen, kAnswerMs));
  }
  // The next click: the drawing launcher, whose page shows its blue fill swatch and white canvas.
  bool DrawingPageAnswers() {
    const QPoint swatch = DeskSession::CentreOf("fillCanvas");
    const QPoint canvas = DeskSession::ControlArea("drawCanvas").topLeft();
    auto shown = [&](const QImage& s) {
      return PixelsAre(s, {swatch}, qRgb(0, 0, 255)) && PixelsAre(s, {canvas + QPoint(100, 140)}, qRgb(255, 255, 255));
    };
    return desk_.OpenPage("drawButCanvas", shown, kAnswerMs);
  }
  void ExpectFilesUnchanged() const {
    for (const auto& [path, bytes] : files_) {
      EXPECT_TRUE(ScratchDir::Read(path) == bytes) << path << " changed";
    }
    EXPECT_TRUE(desk_.ProgramRunning());
  }

  DeskSession desk_;
  std::map<std::string, std::string> files_;
};

TEST_F(HostileDocuments, AWritingOfManyStyleRunsChosenInTheDrawer) {
  Put("Write", "Many runs", ManyRuns(200000));
  Put("Write", "One long word", ManyRuns(0) + "13 14 - 000000 400000\nComic Sans MS" + std::string(400000, 'x') + "\n");
  ASSERT_TRUE(Start());
  desk_.Click(DeskSession::CentreOf("writingDrawerBut"));
  ASSERT_TRUE(Choose("writeFilesListBox", 0)) << "choosing the writing of many runs froze the desk";
  ASSERT_TRUE(Choose("writeFilesListBox", 1)) << "previewing the long word froze the desk";
  EXPECT_TRUE(DrawingPageAnswers()) << "the desk did not answer after the long word was previewed";
  ExpectFilesUnchanged();
}

TEST_F(HostileDocuments, ANoteOfFourMegabytesOnOneLine) {
  Put("Notes", "Long", std::string(4000000, 'x'));
  ASSERT_TRUE(Start());
  desk_.Click(DeskSession::CentreOf("noteDrawerBut"));
  // The message line says why the note is not shown: red text above the text area.
  const QRect line(DeskSession::Origin() + QPoint(202, 91), QSize(405, 18));
  auto said = [&](const QImage& s) {
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x) {
        const QRgb p = s.pixel(x, y);
        if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(said(desk_.X().WaitForScreen(said, kAnswerMs))) << "the notes page did not say why";
  EXPECT_TRUE(DrawingPageAnswers()) << "the notes page froze the desk";
  ExpectFilesUnchanged();
}

TEST_F(HostileDocuments, DrawingsOfAMillionRecordsAndOfOneHugeShape) {
  Put("Draw", "Huge shape", OneHugeShape(30u * 1000 * 1000));
  Put("Draw", "Separators", std::string(1000000, '\1'));
  ASSERT_TRUE(Start());
  desk_.Click(DeskSession::CentreOf("drawingDrawerBut"));
  ASSERT_TRUE(Choose("drawLoadList", 0)) << "choosing the huge shape froze the desk";
  ASSERT_TRUE(Choose("drawLoadList", 1)) << "choosing the million records froze the desk";
  EXPECT_TRUE(DrawingPageAnswers());
  ExpectFilesUnchanged();
}

// The photo shows in the preview under the reason it cannot be opened, said when it is chosen;
// a photo the painting page takes shows with its open button, which opens it on the canvas.
TEST_F(HostileDocuments, ACamerasPhotoChosenInThePaintingsDrawer) {
  Put("Paint", "Camera", testing_support::PlainPhotoJpeg(8160, 6120));
  Put("Paint", "Holiday", testing_support::PhotoJpeg(1600, 1200));
  ASSERT_TRUE(Start());
  desk_.Click(DeskSession::CentreOf("paintingDrawerBut"));
  ASSERT_TRUE(Choose("paintLoadList", 0)) << "choosing the camera's photo froze the desk";
  const QPoint preview = DeskSession::ControlArea("paintLoadPreviewCanvas").topLeft();
  const QColor sky(testing_support::kPlainPhotoSky.r, testing_support::kPlainPhotoSky.g,
                   testing_support::kPlainPhotoSky.b);
  auto near = [](QRgb p, const QColor& c) {
    return std::abs(qRed(p) - c.red()) <= 16 && std::abs(qGreen(p) - c.green()) <= 16 &&
           std::abs(qBlue(p) - c.blue()) <= 16;
  };
  // The reason, grey on white at the top, and the photo's sky below it.
  auto refusedWithThePhoto = [&](const QImage& s) {
    const int grey = testing_support::PixelsOfColour(s, QRect(preview, QSize(277, 30)), qRgb(0x7F, 0x7F, 0x7F));
    return grey > 20 && PixelsAre(s, {preview + QPoint(2, 2)}, qRgb(255, 255, 255)) &&
           near(s.pixel(preview + QPoint(200, 80)), sky);
  };
  EXPECT_TRUE(refusedWithThePhoto(desk_.X().WaitForScreen(refusedWithThePhoto, kAnswerMs)))
      << "the preview shows no photo under the reason";

  ASSERT_TRUE(Choose("paintLoadList", 1));
  auto redCorner = [&](QPoint at) {
    return [at, &near](const QImage& s) { return near(s.pixel(at), QColor(230, 20, 20)); };
  };
  const auto previewed = redCorner(preview + QPoint(3, 3));
  ASSERT_TRUE(previewed(desk_.X().WaitForScreen(previewed, kAnswerMs))) << "the photo's preview did not show";
  EXPECT_TRUE(desk_.OpenPage("paintOpenBut", redCorner(DeskSession::ControlArea("DrawingCanvas1").topLeft() +
                                                       QPoint(5, 5)),
                             kAnswerMs))
      << "the photo did not open on the canvas";
  ExpectFilesUnchanged();
}

}  // namespace
