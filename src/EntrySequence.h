// The program's entry sequence, run by main() once the framework runtime exists: installs the
// platform's Linux services, says on the terminal where the lock cannot hold fully
// (LockNotice), registers the file types, creates the application object with its
// menu bar, installs it and runs the event loop until the program quits.
#pragma once

namespace pd {

class EntrySequence {
 public:
  // Returns the exit status of the event loop.
  static int Run();
};

}  // namespace pd
