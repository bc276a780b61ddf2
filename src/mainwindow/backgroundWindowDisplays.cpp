// What the frame shows by itself: the clock and date tiles, the parents' padlock and the two
// paintings of the home page.
#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/DocumentKind.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Date.h"
#include "framework/Random.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "framework/FolderItem.h"
#include "layout/LayoutRow.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

// The clock tile's text: hours and minutes, no seconds ("3:05 PM").
fw::String TimeText(const fw::Date& now) {
  return now.ShortTime();
}

// The date tile's text: the day of the month alone, "1" to "31".
fw::String DayText(const fw::Date& now) {
  return fw::Str(now.Day());
}

}  // namespace

void backgroundWindow::clockDisplayText_Open() {
  Member<fw::StaticText>(*this, "clockDisplayText").SetText(TimeText(fw::Date()));
}

void backgroundWindow::dateDisplayText_Open() {
  Member<fw::StaticText>(*this, "dateDisplayText").SetText(DayText(fw::Date()));
}

// Every 61 s; both tiles from the same moment.
void backgroundWindow::clockTimer_Action() {
  fw::Date now;
  Member<fw::StaticText>(*this, "clockDisplayText").SetText(TimeText(now));
  Member<fw::StaticText>(*this, "dateDisplayText").SetText(DayText(now));
}

// The padlock is drawn through a faint mask at rest and a full one under the pointer. The
// mask is drawn into the lock picture's own mask, which every user of the picture shares.
void backgroundWindow::parentsButCanvas_Paint(fw::Graphics& g) {
  fw::PicturePtr mask = ParentsLockOver ? parentLockMask() : parentLockTrans2();
  fw::PicturePtr lock = parentLockFullUp();
  if (lock == nullptr || mask == nullptr) throw fw::NilObjectException("padlock pictures");
  lock->Mask()->GetGraphics().DrawPicture(mask, 0, 0);
  g.DrawPicture(lock, 0, 0);
}

namespace {

// The regular files of the paintings' folder of the documents, in the folder's order, from one
// read of the folder; nothing when there is no such folder.
std::vector<fw::FolderItemPtr> PaintingFiles(const App& app) {
  std::vector<fw::FolderItemPtr> files;
  fw::FolderItemPtr paint = app.docsFolder->Child(KindRow(DocumentKind::kPainting).folder);
  if (paint == nullptr || !paint->Exists()) return files;
  for (fw::FolderItemPtr& entry : paint->Items()) {
    if (entry->IsRegularFile()) files.push_back(std::move(entry));
  }
  return files;
}

// Each frame stretches its painting over itself, so a painting is read no larger than the two
// frames need (a camera's photo is decoded at a fraction of its size): the larger of the two
// frames' widths and heights, as the window's rows place them.
std::pair<int, int> HomeFramesSize(const std::vector<LayoutRow>& rows) {
  int width = 1;
  int height = 1;
  for (const LayoutRow& row : rows) {
    if (row.name != "recentPaintingCanvas" && row.name != "Canvas3") continue;
    width = std::max(width, row.width);
    height = std::max(height, row.height);
  }
  return {width, height};
}

}  // namespace

// Reading the paintings is most of what a start with a camera's photo costs, so the pictures
// galleryPhotos will pick are read on a worker thread while the window builds its objects. The
// draws stay galleryPhotos' own: here the picks it makes when every file opens are foreseen on a
// copy of the generator. When a file does not open, galleryPhotos draws on and has what the
// further draws give read on a worker too (PickPaintings); a foreseen read it does not use is
// dropped.
void backgroundWindow::StartReadingPaintings() {
  App* app = App::Instance();
  if (app == nullptr || app->docsFolder == nullptr || app->randGlobal == nullptr) return;  // galleryPhotos says
  paintingFiles_ = PaintingFiles(*app);
  paintingFilesListed_ = true;
  if (paintingFiles_.empty()) return;
  const auto [width, height] = HomeFramesSize(Rows());
  fw::Random foreseen = *app->randGlobal;
  for (int pick = 0; pick < 2; ++pick) {
    const int k = foreseen.InRange(0, static_cast<int>(paintingFiles_.size()) - 1);
    StartReadingPainting(paintingFiles_[static_cast<size_t>(k)], width, height);
  }
}

// A read that is refused before it begins (no file, a folder, a file too large) is over at once
// and is never told: its answer, nil, is taken here.
void backgroundWindow::StartReadingPainting(const fw::FolderItemPtr& file, int width, int height) {
  if (paintingReads_.count(file.get()) != 0 || paintingsTaken_.count(file.get()) != 0) return;
  fw::PictureAhead read =
      file->StartOpeningAsPictureToShow(width, height, [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) PaintingReadEnded();
      });
  if (read.Over()) {
    paintingsTaken_[file.get()] = read.Take();
  } else {
    paintingReads_[file.get()] = std::move(read);
  }
}

// Each read's end is told here, and each frame's paint asks too (`painting`, which shows the
// picks in that very paint): a read that ends while the window is busy before its first paint
// is shown by that paint, not by one after it. Once the picks are made with the pictures read,
// the frames show them (or their "?").
void backgroundWindow::PaintingReadEnded(const char* painting) {
  if (!homePaintingsWaiting_ || !PickPaintings()) return;
  homePaintingsWaiting_ = false;
  ShowHomePlaceholders();
  for (const char* frame : {"recentPaintingCanvas", "Canvas3"}) {
    if (painting == nullptr || std::string_view(frame) != painting) Member<fw::Canvas>(*this, frame).Refresh(false);
  }
}

// Picks the home page's two paintings, once per run, from the paintings' folder of the
// documents. Each pick draws at random among the folder's regular files; one that does not
// open as a picture is dropped and the pick draws again, so a stray file or a damaged image
// never leaves a frame empty while paintings exist. No candidates, no draw: the frames show
// their "?". The pictures are read on worker threads: while a pick waits for a read the frames
// wait, and the picks are made when it ends (PaintingReadEnded).
void backgroundWindow::galleryPhotos() {
  homePaintingsWaiting_ = !PickPaintings();
}

// galleryPhotos' picks, made with pictures read on worker threads only: a picture is never
// decoded on this thread, which would hold the window (a camera's photo takes a few hundred
// milliseconds). A draw of a file whose read is not over (not begun yet, or going on) makes
// no pick: the answer is false, that file's read is begun when it was not, and the generator
// is left as it was, so that the picks made once the read ends draw the same; what the reads
// gave meanwhile is kept for them.
bool backgroundWindow::PickPaintings() {
  App* app = App::Instance();
  if (app == nullptr || app->docsFolder == nullptr) throw fw::NilObjectException("no documents folder");
  // The folder was read, and the likely picks begun, when the window began to build. The files
  // are kept until the picks are made: the reads are known by them.
  if (!paintingFilesListed_) {
    paintingFiles_ = PaintingFiles(*app);
    paintingFilesListed_ = true;
  }
  std::vector<fw::FolderItemPtr> candidates = paintingFiles_;
  if (candidates.empty()) {
    paintingFilesListed_ = false;  // and nothing was read
    return true;
  }
  if (app->randGlobal == nullptr) throw fw::NilObjectException("no random generator");
  // Either pick fits either frame: when the second pick draws the file of the first, the first's
  // picture serves both.
  const auto [width, height] = HomeFramesSize(Rows());
  bool unread = false;
  auto open = [&, width = width, height = height](const fw::FolderItemPtr& file) -> fw::PicturePtr {
    auto ahead = paintingReads_.find(file.get());
    if (ahead != paintingReads_.end() && ahead->second.Over()) {
      paintingsTaken_[file.get()] = ahead->second.Take();
      paintingReads_.erase(ahead);
    }
    auto taken = paintingsTaken_.find(file.get());
    if (taken != paintingsTaken_.end()) return taken->second;
    StartReadingPainting(file, width, height);
    taken = paintingsTaken_.find(file.get());
    if (taken != paintingsTaken_.end()) return taken->second;
    unread = true;
    return nullptr;
  };
  fw::Random draws = *app->randGlobal;
  fw::FolderItemPtr firstFile;
  fw::PicturePtr firstPicture;
  auto pick = [&]() -> fw::PicturePtr {
    while (!candidates.empty()) {
      int k = draws.InRange(0, static_cast<int>(candidates.size()) - 1);
      const fw::FolderItemPtr& file = candidates[static_cast<size_t>(k)];
      if (file == firstFile) return firstPicture;
      fw::PicturePtr picture = open(file);
      if (unread) return nullptr;
      if (picture != nullptr) {
        if (firstFile == nullptr) {
          firstFile = file;
          firstPicture = picture;
        }
        return picture;
      }
      candidates.erase(candidates.begin() + k);
    }
    return nullptr;
  };
  fw::PicturePtr first = pick();
  fw::PicturePtr second = unread ? nullptr : pick();
  if (unread) return false;
  *app->randGlobal = draws;
  if (first) randomPainting = first;
  if (second) randomPainting2 = second;
  paintingFiles_.clear();
  paintingReads_.clear();
  paintingsTaken_.clear();
  paintingFilesListed_ = false;
  return true;
}

// The picks are made here when the reads they need are over (the usual case: a painting of the
// desk reads in a few milliseconds). A read still going on (a camera's photo takes most of a
// start) is not waited for: the window shows meanwhile, and the frames show their paintings, or
// their "?", when the read ends (PaintingReadEnded). Without any candidate there is no read, and
// the "?" labels stand from the first paint.
void backgroundWindow::recentPaintingCanvas_Open() {
  galleryPhotos();
  if (homePaintingsWaiting_) {
    Member<fw::StaticText>(*this, "frontComingSoonText2").SetVisible(false);
    Member<fw::StaticText>(*this, "frontComingSoonText1").SetVisible(false);
    return;
  }
  ShowHomePlaceholders();
}

// Each frame's "?" stands exactly when the frame's Paint handler will find no painting; the picks
// are made once, just before, so that is known before the frames paint them. Set here, the labels
// are part of that paint. Left to the Paint handlers alone, a label shown while its frame paints
// is drawn only by a later paint, and a start showed the page without them first. (Only picks
// made in a frame's own paint, when a read ended just before it, leave a "?" that must stand
// to the paint after.)
void backgroundWindow::ShowHomePlaceholders() {
  Member<fw::StaticText>(*this, "frontComingSoonText2").SetVisible(randomPainting == nullptr);
  Member<fw::StaticText>(*this, "frontComingSoonText1").SetVisible(randomPainting2 == nullptr);
}

// A painting is stretched over the whole frame; without one the "?" label stands there. A frame
// waiting for a read that has not ended stays as it is. `painting` is the window's own member,
// so picks made just here are what the frame paints.
void backgroundWindow::PaintHomeFrame(fw::Graphics& g, const char* frame, const fw::PicturePtr& painting,
                                      const char* placeholder) {
  PaintingReadEnded(frame);
  if (homePaintingsWaiting_) return;
  auto& label = Member<fw::StaticText>(*this, placeholder);
  if (painting == nullptr) {
    label.SetVisible(true);
    return;
  }
  label.SetVisible(false);
  auto& canvas = Member<fw::Canvas>(*this, frame);
  g.DrawPicture(painting, 0, 0, canvas.Width(), canvas.Height(), 0, 0, painting->Width(), painting->Height());
}

void backgroundWindow::recentPaintingCanvas_Paint(fw::Graphics& g) {
  PaintHomeFrame(g, "recentPaintingCanvas", randomPainting, "frontComingSoonText2");
}

void backgroundWindow::Canvas3_Paint(fw::Graphics& g) {
  PaintHomeFrame(g, "Canvas3", randomPainting2, "frontComingSoonText1");
}

}  // namespace pd
