/*
 * Defines the two text constants; "2.1" matches the header's major and minor numbers.
 */
#include "app/ProgramInfo.h"

namespace pd {

const fw::String ProgramInfo::kProductName = "Pippadoon";
const fw::String ProgramInfo::kVersion = "2.1";

}  // namespace pd
