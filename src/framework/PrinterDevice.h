// The toolkit's printer, as PrintJob uses it. Printing support (Qt Print Support) lives in the
// print module (pippadoon-print.so, next to the program), loaded by PrintModule on the first
// print job, so a start that never prints maps none of it.
//
// A printer is made by the module and freed with Dispose (never deleted by the program): the
// module's own code then runs.
#pragma once

#include <string>

class QPaintDevice;
class QRectF;

namespace fw {

class PrinterDevice {
 public:
  // What a painter draws on: the printer, at its high resolution.
  virtual QPaintDevice* Device() = 0;
  virtual void SetDocumentName(const std::string& name) = 0;
  // The job goes to this PDF file instead of a printer.
  virtual void PrintToFile(const std::string& pdfPath) = 0;
  // The job goes to the system's default printer; false when the system knows no printer.
  virtual bool UseDefaultPrinter() = 0;
  // The printable area in points (1/72 inch) and in the device's pixels.
  virtual QRectF PrintableInPoints() const = 0;
  virtual QRectF PrintableInPixels() const = 0;
  virtual bool NewPage() = 0;
  // Drops the job: nothing is printed.
  virtual void Abort() = 0;
  virtual bool Failed() const = 0;
  virtual void Dispose() = 0;

 protected:
  virtual ~PrinterDevice() = default;
};

}  // namespace fw
