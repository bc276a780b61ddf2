// Registration of the program's own classes that windows allocate by class name.
#pragma once

namespace pd {

// Registers every program class the main window places by name. Runs once; later calls do
// nothing.
void RegisterProgramClasses();

}  // namespace pd
