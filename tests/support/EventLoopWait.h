// Running the program's event loop from a test until something has happened.
#pragma once

#include <functional>

namespace testing_support {

// Runs the event loop until `done` holds or `ms` have passed; answers `done`.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);
// Runs the event loop for `ms`.
void RunEventsFor(int ms);

}  // namespace testing_support
