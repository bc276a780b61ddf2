// Builds the main window offscreen, writes a small deck on the flashcard panel, runs a quiz with
// one wrong answer, and writes one PNG of the panel's area per page of the panel:
// flashcards-make.png, flashcards-quiz.png, flashcards-results.png, flashcards-review.png.
//
// Usage: render_flashcards <output folder> [art folder]
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/PagePanel.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "learning/FlashcardMainWin.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "platform/pictures/ResourceFork.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [art folder]\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  // The offscreen platform is chosen only when the caller has set none, and before the runtime is
  // made, so the tool runs without a display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  // A second argument names the art folder; without one the store's default art is used.
  pf::ResourceFork::Install(argc > 2 ? pd::ArtStore::Make(argv[2]) : pd::ArtStore::Make());
  pd::PictureCache::InstallAsCreationPictures();

  pd::App app;
  app.Install();
  // A fixed seed gives every run the same random sequence, so the pictures can be compared from
  // run to run.
  app.randGlobal = std::make_shared<fw::Random>(3);
  pd::backgroundWindow::LinkAsMainWindow();
  int failures = 0;
  {
    pd::backgroundWindow& window = pd::backgroundWindow::Get();
    app.enablePrefSettings();
    window.ShowPage(pd::ActivityPage::kFlashcards);
    auto* panel = window.Find<pd::FlashcardMainWin>("FlashcardMainWin1");
    if (panel == nullptr) {
      std::fprintf(stderr, "the main window has no flashcard panel\n");
      return 1;
    }
    // The first grab is thrown away, because paint handlers may change what shows for the next
    // frame; only the second grab is the settled picture. A failed save is counted, and the later
    // pages are still written.
    auto save = [&](const char* name) {
      window.ContentWidget()->grab();
      const QImage shot = window.ContentWidget()->grab().toImage();
      const QString path = QDir(folder).filePath(name);
      if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
      }
    };
    auto& question = *panel->Find<fw::EditField>("quizQuestionText");
    auto& answer = *panel->Find<fw::EditField>("quizAnswerText");
    const char* deck[][2] = {{"What colour is the sky?", "Blue"}, {"How many legs has a spider?", "8"},
                             {"What do bees make?", "Honey"}};
    // Each card fills both fields and then calls the next-question handler; three passes leave the
    // three-card deck on the make page.
    for (const auto& card : deck) {
      question.SetText(card[0]);
      answer.SetText(card[1]);
      panel->quizNextQBut_MouseDown(0, 0);
    }
    save("flashcards-make.png");
    panel->quizStartBut_MouseDown(0, 0);
    panel->Find<fw::EditField>("answerText")->SetText("Blue");
    save("flashcards-quiz.png");
    // Only "6" differs from its card's answer ("8") by more than letter case. Each text is handed
    // in by the same handler, and after the third the results page is saved.
    const char* typed[] = {"Blue", "6", "honey"};
    for (const char* text : typed) {
      panel->Find<fw::EditField>("answerText")->SetText(text);
      panel->Canvas4_MouseDown(0, 0);
    }
    save("flashcards-results.png");
    panel->StaticText19_MouseDown(0, 0);
    panel->quizReviewQBut_MouseDown(0, 0);
    panel->Find<fw::Listbox>("reviewListbox")->SetListIndex(1);
    save("flashcards-review.png");
    // The window link is released before the picture cache is emptied below.
    pd::MainWindowLink::Release();
  }
  pd::PictureCache::ReleaseAll();
  return failures == 0 ? 0 : 1;
}
