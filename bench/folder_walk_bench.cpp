// The program's walks over a folder of documents, at 750, 3,000 and 6,000 files: how the time
// grows with the number of files (twice the files should take about twice the time; four times
// the time is a walk that reads the folder again for each file).
//   folder_walk_bench            (offscreen)
// The folders are filled here, in a private home that goes at the end, with small files named
// "document <n>" (the paintings' folder with copies of one small JPEG). Each walk runs five
// times; the median of the wall clock and of the thread's processor time are printed.
//
// The walks: the home page's pick of its paintings (FolderItem::Items and a regular-file test
// per entry, then one picture opened) and, beside it, the same walk by index (Count, then Item(i)
// for each i); the drawers' listing (DocumentFolder::List) and the rows of a drawer's list
// (DrawerList::Fill into a Listbox); the save dialog's name check (DocumentFolder::NameUsed, for
// a name not in the folder); the notes store's opening and a load of its last note
// (StickyNotes::Open, StickyNotes::Load); the sort alone (DocumentOrder::Before).
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "documents/DocumentFolder.h"
#include "documents/DocumentOrder.h"
#include "documents/DrawerList.h"
#include "documents/StickyNotes.h"
#include "framework/FolderItem.h"
#include "framework/Listbox.h"
#include "framework/Picture.h"
#include "framework/PictureFile.h"
#include "framework/Runtime.h"
#include "support/PrivateHome.h"
#include "support/Summary.h"
#include "support/Timings.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Summary;
using bench_support::Timings;


std::string SmallJpeg() {
  fw::PicturePtr pic = fw::Picture::New(120, 90, 32);
  pic->GetGraphics().ForeColor = fw::Color(40, 70, 200);
  pic->GetGraphics().FillRect(0, 0, 120, 90);
  std::optional<std::string> bytes = fw::PictureFile::JpegBytes(pic, 80);
  if (!bytes) {
    std::fprintf(stderr, "cannot make a JPEG\n");
    std::exit(1);
  }
  return *bytes;
}

// A folder of `count` files "document 1" to "document <count>" (in the order of the disk's
// own hashing, not of the names) holding `bytes`.
fs::path Folder(const bench_support::PrivateHome& home, const std::string& name, int count,
                const std::string& bytes) {
  const fs::path folder = home.Root() / (name + " " + std::to_string(count));
  fs::create_directories(folder);
  for (int i = 1; i <= count; ++i) home.WriteFile(folder / ("document " + std::to_string(i)), bytes);
  return folder;
}

void Row(const char* what, int files, const std::function<void()>& walk) {
  Timings t;
  for (int i = 0; i < 5; ++i) t.Time(walk);
  std::printf("%-58s %6d files  wall %9.2f ms  cpu %9.2f ms\n", what, files, Summary(t.Wall()).Median(),
              Summary(t.Cpu()).Median());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("folder_walk_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  const bool byIndex = !(argc > 1 && std::string(argv[1]) == "--no-index");
  const std::string jpeg = SmallJpeg();
  fw::Listbox list;

  for (const int n : {750, 3000, 6000}) {
    const fs::path paint = Folder(home, "paint", n, jpeg);
    const fs::path docs = Folder(home, "docs", n, "a small document\n");
    const fw::FolderItemPtr paintItem = fw::FolderItem::FromPath(paint.string());
    Row("home paintings: Items, regular-file test, one picture", n, [&] {
      std::vector<fw::FolderItemPtr> candidates;
      for (fw::FolderItemPtr& entry : paintItem->Items())
        if (entry->IsRegularFile()) candidates.push_back(std::move(entry));
      if (candidates.empty() || candidates[candidates.size() / 2]->OpenAsPicture() == nullptr) std::exit(1);
    });
    // Quadratic: 6,000 files take about 20 s a walk; --no-index leaves it out.
    if (byIndex) {
      Row("home paintings by index: Count, Item(i) each (old walk)", n, [&] {
        size_t regular = 0;
        const int count = paintItem->Count();
        for (int i = 1; i <= count; ++i) {
          const fw::FolderItemPtr entry = paintItem->Item(i);
          if (entry != nullptr && entry->IsRegularFile()) ++regular;
        }
        if (regular != static_cast<size_t>(n)) std::exit(1);
      });
    }
    const pd::DocumentFolder folder(docs.string());
    Row("drawer listing: DocumentFolder::List", n, [&] {
      if (folder.List().size() != static_cast<size_t>(n)) std::exit(1);
    });
    Row("drawer rows: DrawerList::Fill", n, [&] {
      pd::DrawerList::Fill(list, &folder);
      if (list.ListCount() != n) std::exit(1);
    });
    Row("save dialog's name check: NameUsed (a new name)", n, [&] {
      if (folder.NameUsed("a new name")) std::exit(1);
    });
    pd::StickyNotes notes(docs.string());
    Row("notes: StickyNotes::Open", n, [&] {
      notes.Open();
      if (notes.Count() != n) std::exit(1);
    });
    Row("notes: Load of the last note", n, [&] {
      if (!notes.Load(n)) std::exit(1);
    });
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("document " + std::to_string(n + 1 - i));
    Row("sort alone: DocumentOrder::Before", n, [&] {
      std::vector<std::string> sorted = names;
      std::sort(sorted.begin(), sorted.end(), pd::DocumentOrder::Before);
    });
    fs::remove_all(paint);
    fs::remove_all(docs);
  }
  return 0;
}
