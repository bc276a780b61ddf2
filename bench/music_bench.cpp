// Latency of the music keyboard, measured offscreen:
//   music_bench [presses]        (default 2000)
// 1. From a key press to the note player's note-on: a key event for a computer key of the
//    keyboard is sent to the keyboard panel (through the application's event filters, as the
//    window system's events go) and the time until the panel's PlayNote reaches the player is
//    taken; each key is then released and the release poll ends its note.
// 2. FluidSynth with the General MIDI SoundFont, rendered offline in periods of the size the
//    player gives its output: the time to set the synthesizer up (in the background), the
//    processor time to render one period, and how many frames after a note-on the first
//    audible sample comes. The delay through a sound server is the player's two periods of
//    output buffer on top of that, plus the server's own.
// 3. The first visit of the music page: from the page's first showing (which starts the note
//    player's set-up) to the player being ready, and whether a key pressed at once, while the
//    set-up still runs, is heard once it is ready (FluidSynth rendered offline).
//
// The program runs with a private HOME and XDG folders in a temporary folder that it removes at
// the end: it never reads or writes the user's own folders.
#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/MacKeyCodes.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "learning/KeyboardWindow.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "platform/SystemServices.h"
#include "platform/sound/FluidSynthNotePlayer.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/Summary.h"

namespace {

using bench_support::Clock;
using bench_support::Ms;
using bench_support::Summary;
using bench_support::ThreadCpuMs;

void Report(const char* what, const std::vector<double>& v) {
  const Summary s(v);
  std::printf("%-52s median %.4f ms  p99 %.4f ms  max %.4f ms  (%zu)\n", what, s.Percentile(50), s.Percentile(99),
              s.Max(), s.Count());
}

// Notes the moment each note-on arrives.
class TimingPlayer : public pf::NotePlayer {
 public:
  void PlayNote(int /*note*/, int velocity) override {
    if (velocity > 0) {
      lastOn = Clock::now();
      ++noteOns;
    }
  }
  void SetInstrument(int instrument) override { instrument_ = instrument; }
  int Instrument() const override { return instrument_; }
  void AllNotesOff() override {}
  Clock::time_point lastOn;
  int noteOns = 0;

 private:
  int instrument_ = 1;
};

class Host : public fw::Window {
 protected:
  void CreateControls() override {
    AddControl("KeyboardWindow1", std::make_unique<pd::KeyboardWindow>());
    Find<pd::KeyboardWindow>("KeyboardWindow1")->SetVisible(true);
  }
};

QKeyEvent KeyEvent(QEvent::Type type, char c, int macCode) {
  return QKeyEvent(type, Qt::Key_A + (c - 'a'), Qt::NoModifier, static_cast<quint32>(fw::ScanCodeOfMacKey(macCode)), 0, 0,
                   QString(QChar(c)));
}

void KeyPressToNoteOn(int presses) {
  auto player = std::make_shared<TimingPlayer>();
  pf::NotePlayer::Install(player);
  Host host;
  host.SetWidth(600);
  host.SetHeight(200);
  host.Construct();
  auto& panel = *host.Find<pd::KeyboardWindow>("KeyboardWindow1");
  auto& poll = *panel.Find<fw::Timer>("Timer1");
  QWidget* target = panel.ContentWidget();
  const char keys[] = "azsxcfvgbnjmkl";
  std::vector<double> latency;
  for (int i = 0; i < presses; ++i) {
    const char c = keys[i % (sizeof keys - 1)];
    const int code = pd::KeyboardWindow::KeyCode(std::string(1, c));
    QKeyEvent press = KeyEvent(QEvent::KeyPress, c, code);
    const int before = player->noteOns;
    const auto sent = Clock::now();
    QApplication::sendEvent(target, &press);
    if (player->noteOns != before + 1) {
      std::printf("key %c started no note\n", c);
      std::exit(1);
    }
    latency.push_back(Ms(player->lastOn - sent));
    QKeyEvent release = KeyEvent(QEvent::KeyRelease, c, code);
    QApplication::sendEvent(target, &release);
    poll.FireForTest();
  }
  Report("key press to note-on (through the panel)", latency);
  pf::NotePlayer::Install(nullptr);
}

void FluidSynthOffline() {
  const auto start = Clock::now();
  pf::FluidSynthNotePlayer synth(pf::FluidSynthNotePlayer::Output::kNone);
  if (!synth.WaitUntilReady(60000)) {
    std::printf("FluidSynth not ready: %s\n", synth.Problem().c_str());
    return;
  }
  std::printf("%-52s %.0f ms (in the background)\n", "FluidSynth set-up with the SoundFont", Ms(Clock::now() - start));
  constexpr int kPeriod = pf::FluidSynthNotePlayer::kPeriodFrames;
  const double periodMs = 1000.0 * kPeriod / pf::FluidSynthNotePlayer::kSampleRate;
  std::vector<double> render, firstFrame;
  for (int note = 48; note < 84; ++note) {
    synth.PlayNote(note, 96);
    int frame = -1;
    for (int block = 0; block < 20 && frame < 0; ++block) {
      const double c = ThreadCpuMs();
      const std::vector<float> out = synth.RenderForTest(kPeriod);
      render.push_back(ThreadCpuMs() - c);
      for (size_t i = 0; i < out.size(); ++i) {
        if (std::fabs(out[i]) > 1e-3) {
          frame = block * kPeriod + static_cast<int>(i / 2);
          break;
        }
      }
    }
    firstFrame.push_back(1000.0 * frame / pf::FluidSynthNotePlayer::kSampleRate);
    synth.PlayNote(note, 0);
    synth.RenderForTest(kPeriod * 40);
  }
  Report("render one period (processor time)", render);
  std::printf("%-52s %.2f ms\n", "one period of output", periodMs);
  Report("note-on to first audible sample, synthesis", firstFrame);
  std::printf("%-52s %.2f ms\n", "output buffer (periods x period)", periodMs * pf::FluidSynthNotePlayer::kPeriods);
}

void FirstShowingToReady() {
  std::shared_ptr<pf::FluidSynthNotePlayer> synth;
  pf::NotePlayer::SetMakerForTest([&synth] {
    synth = std::make_shared<pf::FluidSynthNotePlayer>(pf::FluidSynthNotePlayer::Output::kNone);
    return synth;
  });
  pf::NotePlayer::Install(nullptr);
  Host host;
  host.SetWidth(600);
  host.SetHeight(200);
  host.Construct();
  auto& panel = *host.Find<pd::KeyboardWindow>("KeyboardWindow1");
  const auto shown = Clock::now();
  panel.PageShown();
  QKeyEvent press = KeyEvent(QEvent::KeyPress, 'c', pd::KeyboardWindow::KeyCode("c"));
  QApplication::sendEvent(panel.ContentWidget(), &press);
  const bool wasReady = synth->WaitUntilReady(0);
  if (!synth->WaitUntilReady(60000)) {
    std::printf("FluidSynth not ready: %s\n", synth->Problem().c_str());
  } else {
    std::printf("%-52s %.0f ms\n", "music page first shown to the note player ready", Ms(Clock::now() - shown));
    double peak = 0;
    for (float s : synth->RenderForTest(pf::FluidSynthNotePlayer::kSampleRate / 10)) {
      peak = std::max(peak, std::fabs(double(s)));
    }
    std::printf("%-52s %s (peak %.3f)\n",
                wasReady ? "key pressed at once (the player was ready)" : "key pressed at once, in the set-up: heard",
                peak > 1e-3 ? "yes" : "no", peak);
  }
  pf::NotePlayer::Install(nullptr);
  pf::NotePlayer::SetMakerForTest(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("music_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  pd::ArtStore::Install();
  pd::PictureCache::InstallAsCreationPictures();
  pd::RegisterProgramClasses();
  KeyPressToNoteOn(presses);
  FluidSynthOffline();
  FirstShowingToReady();
  return 0;
}
