// The print module's printer: a QPrinter. Built into pippadoon-print.so only; see
// PrinterDevice.h.
#include <QPrinter>
#include <QPrinterInfo>

#include "framework/PrinterDevice.h"

namespace fw {
namespace {

// Owns its QPrinter by value, and the private destructor leaves Dispose as the only way to free
// it, so deletion runs in the module's code.
class QtPrinterDevice final : public PrinterDevice {
 public:
  QPaintDevice* Device() override { return &printer_; }
  void SetDocumentName(const std::string& name) override { printer_.setDocName(QString::fromStdString(name)); }

  void PrintToFile(const std::string& pdfPath) override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(pdfPath));
  }

  bool UseDefaultPrinter() override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null info means the system has no default printer, and the printer is left as it was.
    if (info.isNull()) return false;
    printer_.setPrinterName(info.printerName());
    return true;
  }

  // Both rectangles come from the same page rectangle, only in different units.
  QRectF PrintableInPoints() const override { return printer_.pageRect(QPrinter::Point); }
  QRectF PrintableInPixels() const override { return printer_.pageRect(QPrinter::DevicePixel); }
  bool NewPage() override { return printer_.newPage(); }
  void Abort() override { printer_.abort(); }
  bool Failed() const override { return printer_.printerState() == QPrinter::Error; }
  void Dispose() override { delete this; }

 private:
  ~QtPrinterDevice() override = default;
  // HighResolution makes device pixels the printer's own resolution, which is why
  // PrintableInPixels is much larger than PrintableInPoints.
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace
}  // namespace fw

// The module's one entry point (PrintModule::kNewPrinterName).
extern "C" __attribute__((visibility("default"))) fw::PrinterDevice* pippadoon_print_new_printer() {
  // The caller owns the printer and frees it with Dispose.
  return new fw::QtPrinterDevice();
}
