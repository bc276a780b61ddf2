#include "framework/PrintJob.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "framework/PictureImpl.h"

namespace fw {
namespace {

String& OutputFile() {
  static String path;
  return path;
}

}  // namespace

struct PrintJob::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  PicturePtr page;
  int width = 0;
  int height = 0;
  int sent = 0;
  bool finished = false;

  void NewPage() {
    page = Picture::New(width, height, 32);
  }

  // Lays the current page over the printable area (the painter's origin is its top-left).
  void Send() {
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    painter.drawImage(QRectF(0, 0, area.width(), area.height()), PictureImage(*page));
    ++sent;
  }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

PrintJob::~PrintJob() {
  // A job that was never finished prints nothing.
  if (d_ && d_->painter.isActive()) {
    d_->printer.abort();
    d_->painter.end();
  }
}

void PrintJob::SetOutputFileForTest(const String& pdfPath) {
  OutputFile() = pdfPath;
}

std::unique_ptr<PrintJob> PrintJob::Start(const String& documentName, String* problem) {
  auto impl = std::make_unique<Impl>();
  QPrinter& printer = impl->printer;
  printer.setDocName(QString::fromStdString(documentName));
  if (!OutputFile().empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(OutputFile()));
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      if (problem != nullptr) *problem = kNoPrinter;
      return nullptr;
    }
    printer.setPrinterName(info.printerName());
  }
  const QRectF points = printer.pageRect(QPrinter::Point);
  impl->width = static_cast<int>(std::floor(points.width()));
  impl->height = static_cast<int>(std::floor(points.height()));
  if (impl->width <= 0 || impl->height <= 0 || !impl->painter.begin(&printer)) {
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
  if (d_->finished) return false;
  d_->Send();
  d_->NewPage();
  return d_->printer.newPage();
}

bool PrintJob::Finish(String* problem) {
  if (d_->finished) return false;
  d_->finished = true;
  d_->Send();
  if (!d_->painter.end() || d_->printer.printerState() == QPrinter::Error) {
    if (problem != nullptr) *problem = "The printer could not print the page.";
    return false;
  }
  return true;
}

}  // namespace fw
