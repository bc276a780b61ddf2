// The program's modules: found in the running program's own folder, built next to the program
// and next to the test programs, each with its one factory.
#include "framework/ProgramModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/NetworkModule.h"
#include "framework/PrintModule.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramModule, ModulesAreBesideTheProgramAndGiveTheirFactories) {
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(fs::path(fw::ProgramModule::PathBeside("some-module.so")), here / "some-module.so");

  struct Module {
    const char* file;
    const char* factory;
  };
  for (const Module& m : {Module{"pippadoon-network.so", fw::NetworkModule::kNewConnectionName},
                          Module{"pippadoon-print.so", fw::PrintModule::kNewPrinterName}}) {
    SCOPED_TRACE(m.file);
    const std::string path = fw::ProgramModule::PathBeside(m.file);
    EXPECT_NE(fw::ProgramModule::Factory(path, m.factory), nullptr);
    EXPECT_EQ(fw::ProgramModule::Factory(path, "no_such_factory"), nullptr);
    if (const char* program = std::getenv("PIPPADOON_EXE")) {
      EXPECT_TRUE(fs::is_regular_file(fs::path(program).parent_path() / m.file)) << "next to the program";
    }
  }
}

}  // namespace
