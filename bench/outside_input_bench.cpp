// Loads of input from outside (files in the documents folders, a dictionary server's reply) at
// and past the caps that hold them: the processor time from the bytes to the text laid out or
// the drawing rendered, or to the refusal. Each load must finish or give up within 1 s of
// processor time on a Release build (docs/performance.md).
//   outside_input_bench            (offscreen)
// The fixtures are generated here, into a private home that goes at the end. Each load runs
// five times; the median and the slowest of the thread's processor time are printed, and the
// median wall clock.
//
// The loads go through the program's own readers (WritingFile, StickyNotes, DictConversation,
// DocumentFolder and DrawingText) into the framework's text widget as the pages configure it
// (multi-line; styled for a writing), shown and laid out whole, and into a drawCanvas-sized
// SpiniVector with the drawer's preview picture.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accessories/DictConversation.h"
#include "documents/DocumentFolder.h"
#include "documents/StickyNotes.h"
#include "documents/WritingFile.h"
#include "framework/EditFieldWidget.h"
#include "framework/Runtime.h"
#include "framework/StyledDocument.h"
#include "framework/Window.h"
#include "support/PrivateHome.h"
#include "support/Summary.h"
#include "support/Timings.h"
#include "vector/DrawingText.h"
#include "vector/SpiniVector.h"

namespace {

using bench_support::Summary;
using bench_support::Timings;

std::string Letters(size_t n) { return std::string(n, 'x'); }

// Words of five letters and a space.
std::string Words(size_t bytes) {
  std::string s;
  s.reserve(bytes);
  while (s.size() < bytes) s += "fox! ";
  s.resize(bytes);
  return s;
}

// A writing of `runs` runs of `text` each, the styles taking turns.
std::string Writing(size_t runs, const std::string& text) {
  fw::StyledDocument doc;
  for (size_t i = 0; i < runs; ++i) {
    fw::StyledRun r;
    r.text = text;
    r.font = "Comic Sans MS";
    r.size = 14;
    r.bold = i % 2 == 0;
    r.color = fw::Color(static_cast<int>(i % 256), 0, 0);
    doc.runs.push_back(r);
  }
  return doc.Serialize();
}

std::string DictReply(const std::string& line) {
  return "220 dictd <auth.mime> <1.2@x>\r\n150 1 definitions retrieved\r\n151 \"fox\" db \"Test\"\r\n" + line +
         "\r\n.\r\n250 ok\r\n221 bye\r\n";
}

// A drawing of `shapes` open paths (freehand strokes) of `points` points each.
std::string Strokes(size_t shapes, size_t points) {
  std::string record;
  for (size_t p = 0; p < points; ++p) {
    record += std::to_string(20 + (p * 7) % 480) + "," + std::to_string(20 + (p * 13) % 400);
    if (p + 1 < points) record += ',';
  }
  std::string text;
  for (size_t i = 0; i < shapes; ++i) {
    text += std::string("6") + '\0' + record + '\0' + '\0' + "0-0-255" + '\0' + "3" + '\0' + "0-0-0" + '\0' + "f\1";
  }
  return text;
}

class Bench {
 public:
  Bench() {
    field_.SetMode(true, true);
    field_.SetScrollBars(false, true);
    field_.resize(658, 405);
    field_.show();
    window_.SetWidth(720);
    window_.SetHeight(520);
    auto owned = std::make_unique<pd::SpiniVector>();
    canvas_ = owned.get();
    window_.AddControl("tempVectorCanvas", std::move(owned));
    canvas_->SetWidth(534);
    canvas_->SetHeight(450);
    window_.Construct();
  }

  // The text as shown: set, then laid out whole.
  void Show(const std::string& text) {
    field_.SetText(text);
    LayOut();
  }
  void ShowStyled(const std::string& styled) {
    if (auto doc = fw::StyledDocument::Parse(styled)) field_.LoadDocument(*doc);
    LayOut();
  }
  pd::SpiniVector& Canvas() { return *canvas_; }

 private:
  void LayOut() {
    QTextEdit* area = field_.findChild<QTextEdit*>();
    (void)area->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
  }
  fw::EditFieldWidget field_;
  fw::Window window_;
  pd::SpiniVector* canvas_ = nullptr;
};

void Row(const char* what, size_t bytes, const std::function<std::string()>& load) {
  Timings t;
  std::string outcome;
  for (int i = 0; i < 5; ++i) t.Time([&] { outcome = load(); });
  const Summary cpu(t.Cpu()), wall(t.Wall());
  std::printf("%-46s %10zu  cpu median %8.1f ms  max %8.1f  wall %8.1f  %s\n", what, bytes, cpu.Median(), cpu.Max(),
              wall.Median(), outcome.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("outside_input_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  Bench bench;
  const std::filesystem::path docs = home.DocumentsFolder() / "Pippadoon";
  const pd::DocumentFolder write((docs / "Write").string());
  const pd::DocumentFolder draw((docs / "Draw").string());

  std::printf("%-46s %10s\n", "load", "bytes");
  // Writings.
  struct File {
    const char* what;
    std::string name, bytes;
  };
  const std::vector<File> writings = {
      {"writing: 200,000 one-letter style runs", "runs", Writing(200000, "a")},
      {"writing: one run more than the cap", "runs+1", Writing(fw::StyledDocument::kMaxRuns + 1, "a")},
      {"writing: runs at the cap, 200,000 characters", "full", Writing(fw::StyledDocument::kMaxRuns, "fox! jump ")},
      {"writing: 400,000 letters, no space", "unbroken", Writing(1, Letters(400000))},
      {"writing: 1,000,000 characters of words", "words", Writing(1, Words(1000000))},
  };
  for (const File& f : writings) {
    home.WriteFile(docs / "Write" / f.name, f.bytes);
    Row(f.what, f.bytes.size(), [&] {
      const pd::WritingFile::Loaded loaded = pd::WritingFile::Load(write, f.name);
      if (!loaded.styledText) return loaded.refusal;
      bench.ShowStyled(*loaded.styledText);
      return std::string(loaded.shortened ? "shown, shortened" : "shown whole");
    });
  }

  // Notes.
  const std::vector<File> notes = {
      {"note: 4 MB on one line", "a-huge", Letters(4000000)},
      {"note: 1,000,000 letters, no space", "b-unbroken", Letters(1000000)},
      {"note: 1,000,000 characters of words", "c-words", Words(1000000)},
  };
  for (const File& f : notes) home.WriteFile(docs / "Notes" / f.name, f.bytes);
  pd::StickyNotes pad((docs / "Notes").string());
  pad.Open();
  for (size_t i = 0; i < notes.size(); ++i) {
    Row(notes[i].what, notes[i].bytes.size(), [&] {
      std::optional<pd::StickyNotes::Note> note = pad.Load(static_cast<int>(i + 1));
      if (!note || !note->text) return note ? note->message : std::string("no note");
      bench.Show(*note->text);
      return std::string(note->shortened ? "shown, shortened" : "shown whole");
    });
  }

  // Dictionary replies, in the socket's reads of 64 KB.
  const std::vector<File> replies = {
      {"DICT reply: one line of 600 KB, no space", "", DictReply(Letters(600000))},
      {"DICT reply: one line of 600 KB with spaces", "", DictReply(Words(600000))},
      {"DICT reply: 1 MB less its lines, no space", "", DictReply(Letters((1 << 20) - 200))},
  };
  for (const File& f : replies) {
    Row(f.what, f.bytes.size(), [&] {
      pd::DictConversation c;
      c.Start("fox");
      for (size_t at = 0; at < f.bytes.size(); at += 65536) c.Receive(f.bytes.substr(at, 65536));
      bench.Show(c.FieldText());
      return std::string(c.FieldText().find(pd::DictConversation::kCutLine) != std::string::npos ? "shown, cut"
                                                                                                  : "shown whole");
    });
  }

  // Drawings: the drawer's read, the caps, the load with its render and the preview picture.
  const std::vector<File> drawings = {
      {"drawing: 1 MB of record separators", "separators", std::string(1000000, '\1')},
      {"drawing: 30 MB, one shape", "huge", Strokes(1, 2600000)},
      {"drawing: shapes at the cap, points at the cap", "full",
       Strokes(pd::DrawingText::kMaxShapes, pd::DrawingText::kMaxPoints / pd::DrawingText::kMaxShapes)},
      {"drawing: one stroke of all the points", "stroke", Strokes(1, pd::DrawingText::kMaxPoints)},
      {"drawing: one shape, 8 MB of one number", "number",
       std::string("1") + '\0' + std::string(pd::DrawingText::kMaxBytes - 40, '7') + '\0' + '\0' + "0-0-0" + '\0' +
           "1" + '\0' + "0-0-0" + '\0' + "f\1"},
  };
  for (const File& f : drawings) {
    home.WriteFile(docs / "Draw" / f.name, f.bytes);
    Row(f.what, f.bytes.size(), [&] {
      pd::DocumentFolder::ReadResult read = draw.ReadExplained(f.name, pd::DrawingText::kMaxBytes);
      if (!read.data) return read.reason;
      if (auto why = pd::DrawingText::Refusal(*read.data)) return *why;
      bench.Canvas().LoadFromString(*read.data);
      (void)bench.Canvas().GetScaledPicture(318, 237, 32, true);
      return std::to_string(bench.Canvas().N()) + " shapes shown";
    });
  }
  return 0;
}
