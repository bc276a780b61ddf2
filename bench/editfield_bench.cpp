// How long the event loop is blocked while a child types and pastes into a writing field:
// the framework's styled multi-line field (as on the writing page), 700 x 500, shown.
//   editfield_bench            (on $DISPLAY, or QT_QPA_PLATFORM=offscreen)
// Two runs:
//  1. A story of short paragraphs is doubled again and again with Ctrl+A, Ctrl+C, Ctrl+End,
//     Ctrl+V, as a child holding those keys would, until the field refuses the paste.
//  2. One paste of a million letters without spaces or line ends.
// After each step the loop runs on for a while (cursor blinks, scrolling); the bench prints
// the longest single key's handling and the longest gap between two ticks of a 5 ms timer,
// which is the longest time the desk could not answer.
//
// The program runs with a private HOME and XDG folders in a temporary folder that it removes at
// the end: it never reads or writes the user's own folders.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/EditFieldWidget.h"
#include "support/PrivateHome.h"

namespace {

// Runs the event loop for `ms` and answers the longest gap between two ticks of a 5 ms timer.
double LongestGapMs(int ms) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  tick.start(5);
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  longest = std::max(longest, clock.nsecsElapsed() - last);
  return static_cast<double>(longest) / 1e6;
}

double KeyMs(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(target, key, mods);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

int Length(fw::EditFieldWidget& field) {
  return static_cast<int>(QString::fromStdString(field.Text()).size());
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("editfield_bench");
  home.UseInThisProcess();
  QApplication app(argc, argv);
  fw::EditFieldWidget field;
  field.SetMode(true, true);
  field.SetScrollBars(false, true);
  field.resize(700, 500);
  field.show();
  (void)QTest::qWaitForWindowExposed(&field);
  QTextEdit* area = field.findChild<QTextEdit*>();
  area->setFocus();

  std::string story;
  while (story.size() < 2000) story += "Once upon a time a little fox lived by the river and sang.\r";
  field.SetText(story);
  std::printf("doubling with Ctrl+A, Ctrl+C, Ctrl+End, Ctrl+V (times in ms)\n");
  std::printf("%10s %10s %10s %10s\n", "before", "after", "longest key", "longest gap");
  double worst = 0;
  for (int step = 0; step < 14; ++step) {
    const int before = Length(field);
    double key = 0;
    for (Qt::Key k : {Qt::Key_A, Qt::Key_C, Qt::Key_End, Qt::Key_V}) key = std::max(key, KeyMs(area, k));
    const double gap = LongestGapMs(1200);
    const int after = Length(field);
    std::printf("%10d %10d %10.1f %10.1f\n", before, after, key, gap);
    worst = std::max({worst, key, gap});
    if (after == before) break;  // refused: the field is full
  }
  std::printf("worst while doubling: %.1f ms\n", worst);

  std::printf("one paste of letters without spaces or line ends into an empty field\n");
  std::printf("%10s %10s %10s %10s\n", "pasted", "kept", "key", "longest gap");
  for (int letters : {25000, 50000, 100000, 200000, 1000000}) {
    field.SetText("");
    QApplication::clipboard()->setText(QString(letters, u'a'));
    const double key = KeyMs(area, Qt::Key_V);
    const double gap = LongestGapMs(2000);
    std::printf("%10d %10d %10.1f %10.1f\n", letters, Length(field), key, gap);
  }
  std::printf("one paste of words without line ends (one paragraph) into an empty field\n");
  for (int letters : {50000, 200000}) {
    field.SetText("");
    QString words;
    while (words.size() < letters) words += QStringLiteral("river fox ");
    QApplication::clipboard()->setText(words.left(letters));
    const double key = KeyMs(area, Qt::Key_V);
    const double gap = LongestGapMs(2000);
    std::printf("%10d %10d %10.1f %10.1f\n", letters, Length(field), key, gap);
  }
  return 0;
}
