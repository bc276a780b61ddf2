// The print module (pippadoon-print.so, next to the program): the toolkit's printing behind
// PrinterDevice, loaded on the first print job a run starts.
#pragma once

#include "framework/PrinterDevice.h"

namespace fw {

class PrintModule {
 public:
  using NewPrinterFunction = PrinterDevice* (*)();
  static constexpr const char* kNewPrinterName = "pippadoon_print_new_printer";

  // A new printer; nil when the module cannot be loaded (then said once on the standard error,
  // and every later call answers nil at once).
  static PrinterDevice* NewPrinter();
};

}  // namespace fw
