#include "framework/PrintModule.h"

#include <cstdio>

#include "framework/ProgramModule.h"

namespace fw {
namespace {

// Loaded on the first call; one line, once, when it cannot be. Neither the path nor the
// loader's message (which names folders) is written.
PrintModule::NewPrinterFunction Factory() {
  static const auto factory = reinterpret_cast<PrintModule::NewPrinterFunction>(
      ProgramModule::Factory(ProgramModule::PathBeside(PIPPADOON_PRINT_MODULE_FILE), PrintModule::kNewPrinterName));
  static bool said = false;
  if (factory == nullptr && !said) {
    said = true;
    std::fputs("pippadoon: the print module could not be loaded; nothing can be printed\n", stderr);
  }
  return factory;
}

}  // namespace

PrinterDevice* PrintModule::NewPrinter() {
  const NewPrinterFunction make = Factory();
  return make != nullptr ? make() : nullptr;
}

}  // namespace fw
