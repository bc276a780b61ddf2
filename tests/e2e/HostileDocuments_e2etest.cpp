// The real program on its own X server with documents no child makes, each of which once froze
// the desk: a writing of 200,000 style runs (6.6 MB) chosen in the writings drawer, a note of
// 4 MB on one line without a space, and drawings of a million empty records and of one shape of
// 30 MB chosen in the drawings drawer. Each is refused or cut where it is read, the desk answers
// the next click (a launcher, whose page must show), and the files stay as they were. The
// limit on waiting is generous for the sanitizer build; the time itself is measured by
// bench/outside_input_bench.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <filesystem>
#include <map>
#include <string>

#include "app/PDPreferences.h"
#include "framework/StyledDocument.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"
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

}  // namespace
