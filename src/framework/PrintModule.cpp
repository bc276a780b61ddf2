#include "framework/PrintModule.h"

#include "framework/ProgramModule.h"

namespace fw {

PrinterDevice* PrintModule::NewPrinter() {
  // Loaded on the first call, and only tried once.
  static const auto make = reinterpret_cast<PrintModule::NewPrinterFunction>(
      ProgramModule::FactoryBeside(PIPPADOON_PRINT_MODULE_FILE, kNewPrinterName,
                                   "the print module could not be loaded; nothing can be printed"));
  return make != nullptr ? make() : nullptr;
}

}  // namespace fw
