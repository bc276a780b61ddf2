// Where an installed program is: the first executable file of that name in PATH, then in
// /usr/sbin and /usr/bin (which a root shell may lack in PATH); "" when there is none.
#pragma once

#include <string>

namespace testing_support {

std::string FindProgram(const std::string& name);

}  // namespace testing_support
