// Printing without a dialog: a job of pages for the system's default printer. Each page is
// drawn through a Graphics the size of the page's printable area in points (1/72 inch), the
// page coordinates the program's drawing code was written for; the framework's pixel model
// draws it into a white picture, which goes to the printer scaled over the printable area.
//
//   String problem;
//   auto job = fw::PrintJob::Start("Chart", &problem);
//   if (!job) { show problem; return; }
//   draw on job->Page(); job->NextPage(); draw again ...; job->Finish(&problem);
//
// Tests, and anything else that wants a file instead of paper, send every job to a PDF file
// with SetOutputFileForTest. Nothing is printed before Finish: a job dropped without Finish
// prints nothing. The printer comes from the print module (PrintModule), loaded by the first
// Start; without it no job starts (kNotStarted).
#pragma once

#include <memory>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Types.h"

namespace fw {

class PrintJob {
 public:
  static constexpr const char* kNoPrinter = "No printer is set up on this computer.";
  static constexpr const char* kNotStarted = "The printer could not start printing.";

  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // A new job on the default printer (or the PDF file set for tests). nullptr when there is
  // nowhere to print; `problem` (when given) then says why: kNoPrinter when the system knows no
  // printer, kNotStarted when the printer refused the job.
  static std::unique_ptr<PrintJob> Start(const String& documentName, String* problem = nullptr);

  // The surface of the current page, white until drawn on; the same object until NextPage.
  // Width and Height are the printable area in points.
  Graphics& Page();
  int PageWidth() const;
  int PageHeight() const;
  // The current page as a picture (what Finish or NextPage will send).
  PicturePtr PagePicture() const;

  // Sends the current page and starts a white one. False when the printer refused the page.
  bool NextPage();
  // Sends the current page and ends the job. False when the printer refused it; `problem`
  // then says why. Afterwards the job takes no more pages.
  bool Finish(String* problem = nullptr);
  int PagesSent() const;

  // Every job from now on goes to this PDF file (replaced); "" sends jobs to the printer again.
  static void SetOutputFileForTest(const String& pdfPath);

 private:
  struct Impl;
  explicit PrintJob(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
