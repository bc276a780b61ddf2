// Running the program's event loop from a test until something has happened.
#pragma once

#include <functional>

namespace testing_support {

// Runs the event loop until `done` holds or `ms` have passed; answers `done`.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);
// Runs the event loop for `ms`.
void RunEventsFor(int ms);
// Runs the event loop until the events posted so far have been handled, and those they post in
// turn, `rounds` deep: a marker posted behind them all, at the lowest priority, is posted again
// each time it arrives. However slow the machine, a "nothing happened" check made afterwards
// comes after whatever an action posted. False when that took more than `ms`.
bool RunPostedEvents(int rounds = 3, int ms = 5000);
// Waits until the toolkit's worker threads have done all they were given.
void WaitForWorkerThreads();

}  // namespace testing_support
