/*
 * Each print starts a job named after the document's kind, where no job means no printer, draws on
 * it and reports Finish's answer as kPrinted or kFailed. Writings go through fw::StyledTextPrinter
 * block by block, one page each; paintings and drawings are drawn on a single page.
 */
#include "documents/DocumentPrinter.h"

#include <memory>

#include "app/DocumentKind.h"
#include "app/MainWindowLink.h"
#include "framework/PrintJob.h"
#include "framework/StyledTextPrinter.h"

namespace pd {
namespace {

// A print job named after the kind it prints.
std::unique_ptr<fw::PrintJob> Open(DocumentKind kind) {
  return fw::PrintJob::Start(KindRow(kind).name);
}

DocumentPrinter::Outcome End(fw::PrintJob& job) {
  return job.Finish() ? DocumentPrinter::Outcome::kPrinted : DocumentPrinter::Outcome::kFailed;
}

// The picture unscaled at (left, top) of a single page.
DocumentPrinter::Outcome PrintPicture(DocumentKind kind, const fw::PicturePtr& picture, int left, int top) {
  auto job = Open(kind);
  // Without a job nothing is drawn.
  if (!job) return DocumentPrinter::Outcome::kNoPrinter;
  job->Page().DrawPicture(picture, left, top);
  return End(*job);
}

}  // namespace

DocumentPrinter::Outcome DocumentPrinter::PrintWriting(const fw::StyledDocument& writing) {
  auto job = Open(DocumentKind::kWriting);
  if (!job) return Outcome::kNoPrinter;
  fw::StyledTextPrinter text(writing, kLineWidth);
  while (!text.AtEnd()) {
    text.DrawBlock(job->PagePicture(), kMargin, kMargin, kBlockHeight);
    // Another page is asked for only while text remains; when it is refused the job is still
    // finished, but the outcome is kFailed whatever Finish answers.
    if (!text.AtEnd() && !job->NextPage()) {
      job->Finish();
      return Outcome::kFailed;
    }
  }
  return End(*job);
}

DocumentPrinter::Outcome DocumentPrinter::PrintPainting(const fw::PicturePtr& painting, int canvasWidth,
                                                        int canvasHeight) {
  if (painting == nullptr) return Outcome::kNothingToPrint;
  auto job = Open(DocumentKind::kPainting);
  if (!job) return Outcome::kNoPrinter;
  // Halved as real numbers, then made integers the ordinary way (towards zero).
  const int left = static_cast<int>((job->PageWidth() - canvasWidth) / 2.0);
  const int top = static_cast<int>((job->PageHeight() - canvasHeight) / 2.0);
  job->Page().DrawPicture(painting, left, top);
  return End(*job);
}

DocumentPrinter::Outcome DocumentPrinter::PrintDrawing(int width, int height) {
  const fw::PicturePtr drawing = MainWindowLink::DrawingPicture(width, height);
  // A missing drawing is reported before any job is started.
  if (drawing == nullptr) return Outcome::kNothingToPrint;
  return PrintPicture(DocumentKind::kDrawing, drawing, 0, 0);
}

}  // namespace pd
