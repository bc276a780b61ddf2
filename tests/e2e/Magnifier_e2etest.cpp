// The real program on its own X server: on the magnifier page the panel shows the 100 x 100
// square of the screen around the pointer, moved there with xdotool, stretched over the panel
// (6.43 pixels across and 4.4 down per screen pixel). The known pattern is the desk itself:
// the main window's corner on the black backdrop, taken from a screenshot of the same screen.
// Another client's drawing under the still pointer shows, also with the pointer over the panel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "support/MagnifierSamples.h"
#include "support/OtherClientDrawing.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::XServer;

// The main window, 1024 x 768, centred on the 1280 x 1024 screen; the magnifier panel on it.
const QPoint kOrigin(128, 128);
const QPoint kPanel = kOrigin + QPoint(47, 53);

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

int WrongSamples(const QImage& shot, QPoint pointer) {
  return testing_support::WrongSamples(shot, kPanel, pointer);
}

// How many of the samples are black: the backdrop around the window's corner.
int BlackSamples(const QImage& shot) {
  return testing_support::SamplesOfColour(shot, kPanel, qRgb(0, 0, 0));
}

TEST(MagnifierOnScreen, ShowsTheSquareAroundThePointerEnlarged) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  ASSERT_NE(exe, nullptr);
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch / "home/Documents");
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  scratch.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  XServer x;
  ASSERT_TRUE(x.Start(1280, 1024));
  const pid_t program =
      x.StartProgram(exe, {}, {{"HOME", scratch / "home"}, {"XDG_CONFIG_HOME", scratch / "home/.config"}});
  ASSERT_GT(program, 0);
  ASSERT_TRUE(XServer::WaitFor(
      [&] {
        const QImage s = x.Screenshot();
        return !s.isNull() && (s.pixel(kOrigin + QPoint(512, 300)) & 0xffffff) != 0;
      },
      XServer::kStartMs))
      << "the desk did not show";

  const QPoint button = CentreOf("magnifyGlassCanvas");
  x.Xdotool({"mousemove", std::to_string(button.x()), std::to_string(button.y()), "click", "1"});

  // Outside the window's upper left corner: the window's corner fills the lower right of the
  // square, the backdrop the rest. Then outside its lower right corner, the other way round.
  struct Spot {
    QPoint pointer;
    int black;  // samples on the backdrop
  };
  const Spot spots[] = {{kOrigin - QPoint(20, 20), 100 * 100 - 31 * 31},
                        {kOrigin + QPoint(1024 + 20, 768 + 20), 100 * 100 - 29 * 29}};
  for (const Spot& spot : spots) {
    SCOPED_TRACE(testing::Message() << spot.pointer.x() << "," << spot.pointer.y());
    x.Xdotool({"mousemove", std::to_string(spot.pointer.x()), std::to_string(spot.pointer.y())});
    const QImage shot = x.WaitForScreen([&](const QImage& s) { return WrongSamples(s, spot.pointer) == 0; });
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(WrongSamples(shot, spot.pointer), 0);
    // The window's art is not black at its corner: the black samples are the backdrop's.
    EXPECT_GE(BlackSamples(shot), spot.black);
    EXPECT_LT(BlackSamples(shot), 100 * 100) << "the window's corner shows";
  }

  // The pointer still and the panel showing its square (the magnifier then does nothing until
  // something changes): another client draws white on the backdrop in the square, and the
  // panel shows it.
  const QPoint still = spots[0].pointer;
  x.Xdotool({"mousemove", std::to_string(still.x()), std::to_string(still.y())});
  const QImage before = x.WaitForScreen([&](const QImage& s) { return WrongSamples(s, still) == 0; });
  ASSERT_FALSE(before.isNull());
  const int whiteBefore = testing_support::SamplesOfColour(before, kPanel, qRgb(255, 255, 255));
  ASSERT_TRUE(testing_support::FillAsAnotherClient(x.DisplayName(), QRect(still - QPoint(40, 40), QSize(20, 20)),
                                                   0xffffff));
  const QImage after = x.WaitForScreen(
      [&](const QImage& s) {
        return WrongSamples(s, still) == 0 &&
               testing_support::SamplesOfColour(s, kPanel, qRgb(255, 255, 255)) >= whiteBefore + 20 * 20;
      });
  EXPECT_EQ(WrongSamples(after, still), 0);
  EXPECT_GE(testing_support::SamplesOfColour(after, kPanel, qRgb(255, 255, 255)), whiteBefore + 20 * 20)
      << "what the other client drew shows in the panel";

  // The pointer still over the panel itself: the square holds the panel's own picture, which
  // settles (the magnifier then does nothing here either). Another client fills the middle of
  // the square, under the pointer: the panel shows it, and, since the panel now shows that
  // colour all around the pointer, the whole square soon holds it.
  const QPoint over = kPanel + QPoint(321, 220);
  x.Xdotool({"mousemove", std::to_string(over.x()), std::to_string(over.y())});
  const QImage settled = x.WaitForScreen([&](const QImage& s) { return WrongSamples(s, over) == 0; });
  ASSERT_EQ(WrongSamples(settled, over), 0) << "the picture of the panel in the panel settles";
  const QRgb green = qRgb(0x12, 0xab, 0x34);
  ASSERT_LT(testing_support::SamplesOfColour(settled, kPanel, green), 100 * 100);
  ASSERT_TRUE(
      testing_support::FillAsAnotherClient(x.DisplayName(), QRect(over - QPoint(15, 15), QSize(30, 30)), 0x12ab34));
  const QImage filled = x.WaitForScreen(
      [&](const QImage& s) {
        return WrongSamples(s, over) == 0 && testing_support::SamplesOfColour(s, kPanel, green) == 100 * 100;
      });
  EXPECT_EQ(WrongSamples(filled, over), 0);
  EXPECT_EQ(testing_support::SamplesOfColour(filled, kPanel, green), 100 * 100)
      << "what the other client drew under the pointer shows in the panel";
  EXPECT_TRUE(x.Running(program));
}

}  // namespace
