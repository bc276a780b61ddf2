// A module of the program's own (a shared library built with it and installed next to it),
// loaded the first time something needs what only it links: the camera, the network stack,
// printing. A start that needs none of them maps none of their libraries.
//
// A module exports one C factory function. Its objects derive from interfaces whose vtables
// each side emits itself; they are freed through a virtual function, so the module's own code
// frees them, and both sides allocate through the same C++ runtime. A module is never
// unloaded: its objects' code must outlive them, and the toolkit's libraries do not expect to
// be unloaded.
#pragma once

#include <string>

namespace fw {

class ProgramModule {
 public:
  // The module file `fileName` in the running program's own folder (from /proc/self/exe, never
  // from a search path); empty when the program's path cannot be read.
  static std::string PathBeside(const char* fileName);

  // The factory `name` of the module at `path`, an absolute path, the module then staying
  // loaded; nil when the path is not absolute or the module cannot be loaded or lacks it.
  static void* Factory(const std::string& path, const char* name);

  // The factory `name` of the module `fileName` beside the program; nil, with `whenMissing`
  // written as one line on the standard error, when it cannot be had. Neither the path nor the
  // loader's message (which names folders) is written. A loader calls it once and keeps the
  // answer, so the line is written once.
  static void* FactoryBeside(const char* fileName, const char* name, const char* whenMissing);
};

}  // namespace fw
