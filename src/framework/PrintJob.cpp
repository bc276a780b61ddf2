/*
 * Runs a print job: Start gets a printer from the print module, aims it at the test PDF file or
 * the default printer, sizes pages to the printable area in whole points and begins a painter on
 * the printer. Drawing goes to a picture of that size, and Send lays it over the printable area in
 * device pixels, so NextPage and Finish each send one page. The painter stays active from Start
 * until Finish, and a job destroyed while it is still active is aborted.
 */
#include "framework/PrintJob.h"

#include <QPainter>
#include <QRectF>
#include <cmath>

#include "framework/PictureImpl.h"
#include "framework/PrintModule.h"

namespace fw {
namespace {

// Shared by every job started afterwards; empty sends jobs to the default printer.
String& OutputFile() {
  static String path;
  return path;
}

// Frees a printer made by the print module.
struct DisposePrinter {
  // Dispose rather than delete, as the printer's destructor is protected.
  void operator()(PrinterDevice* printer) const { printer->Dispose(); }
};

}  // namespace

struct PrintJob::Impl {
  std::unique_ptr<PrinterDevice, DisposePrinter> printer;
  // Declared after the printer: a painter still active ends before the printer goes.
  QPainter painter;
  PicturePtr page;
  int width = 0;
  int height = 0;
  int sent = 0;
  bool finished = false;

  void NewPage() {
    // A fresh picture per page, so a PicturePtr taken from PagePicture before NextPage still holds
    // the page that was sent.
    page = Picture::New(width, height, 32);
  }

  // Lays the current page over the printable area (the painter's origin is its top-left).
  void Send() {
    // Points size the picture and device pixels size the target: at 600 dpi a 540-point-wide area
    // is 4500 pixels, so drawImage scales the picture up about 8.3 times.
    const QRectF area = printer->PrintableInPixels();
    painter.drawImage(QRectF(0, 0, area.width(), area.height()), PictureImage(*page));
    ++sent;
  }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

PrintJob::~PrintJob() {
  // A job that was never finished prints nothing.
  if (d_ && d_->painter.isActive()) {
    // Abort comes before end, so the printer has dropped the job by the time the painter ends.
    d_->printer->Abort();
    d_->painter.end();
  }
}

void PrintJob::SetOutputFileForTest(const String& pdfPath) {
  OutputFile() = pdfPath;
}

std::unique_ptr<PrintJob> PrintJob::Start(const String& documentName, String* problem) {
  auto impl = std::make_unique<Impl>();
  // A null printer means the print module could not be loaded.
  impl->printer.reset(PrintModule::NewPrinter());
  if (!impl->printer) {
    if (problem != nullptr) *problem = kNotStarted;
    return nullptr;
  }
  PrinterDevice& printer = *impl->printer;
  printer.SetDocumentName(documentName);
  // A test output file takes precedence over the default printer.
  if (!OutputFile().empty()) {
    printer.PrintToFile(OutputFile());
  } else if (!printer.UseDefaultPrinter()) {
    if (problem != nullptr) *problem = kNoPrinter;
    return nullptr;
  }
  const QRectF points = printer.PrintableInPoints();
  // Rounded down so the picture never exceeds the printable area: 540.7 points give 540.
  impl->width = static_cast<int>(std::floor(points.width()));
  impl->height = static_cast<int>(std::floor(points.height()));
  // A zero-sized area, or a painter that will not begin on the device, gives kNotStarted, and the
  // printer is disposed along with impl.
  if (impl->width <= 0 || impl->height <= 0 || !impl->painter.begin(printer.Device())) {
    if (problem != nullptr) *problem = kNotStarted;
    return nullptr;
  }
  impl->NewPage();
  return std::unique_ptr<PrintJob>(new PrintJob(std::move(impl)));
}

Graphics& PrintJob::Page() {
  return d_->page->GetGraphics();
}

int PrintJob::PageWidth() const {
  return d_->width;
}

int PrintJob::PageHeight() const {
  return d_->height;
}

PicturePtr PrintJob::PagePicture() const {
  return d_->page;
}

int PrintJob::PagesSent() const {
  return d_->sent;
}

bool PrintJob::NextPage() {
  // After Finish, no page is sent and nothing changes.
  if (d_->finished) return false;
  d_->Send();
  d_->NewPage();
  // The page picture has already been replaced, even when the printer refuses the new page.
  return d_->printer->NewPage();
}

bool PrintJob::Finish(String* problem) {
  if (d_->finished) return false;
  // Set first, so a second Finish, or a NextPage, does nothing even when this one fails.
  d_->finished = true;
  d_->Send();
  // Ending the painter completes the last page, and Failed also catches an error the printer
  // recorded earlier.
  if (!d_->painter.end() || d_->printer->Failed()) {
    if (problem != nullptr) *problem = "The printer could not print the page.";
    return false;
  }
  return true;
}

}  // namespace fw
