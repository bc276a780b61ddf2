// The dispatch guard: every handler of every window, control and timer runs through it.
// An exception that escapes a handler ends that handler where it threw; it is reported
// to the application's UnhandledException hook, one line goes to stderr, and the
// program goes on with the next event. No exception ever crosses Qt's event loop.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace fw {

class Dispatch {
 public:
  // Runs `body`, swallowing and reporting any exception that escapes it.
  // Returns false when the body threw.
  static bool Guard(const std::function<void()>& body) noexcept;

  // The hook that decides about an exception nothing caught; the application installs it.
  // Returning true marks it handled. With no hook, the exception is reported and dropped.
  using Hook = std::function<bool(const std::exception_ptr&)>;
  static void SetUnhandledExceptionHook(Hook hook);

  // Number of exceptions swallowed so far (for tests).
  static int SwallowedCount();
};

// Thrown by framework calls that the program makes on a nil object, in place of a crash.
class NilObjectException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fw
