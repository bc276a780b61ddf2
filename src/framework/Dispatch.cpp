/*
 * Runs event handlers under a catch-all. Each exception that escapes is counted, written to stderr
 * as one line with its message, and passed to the installed hook.
 */
#include "framework/Dispatch.h"

#include <cstdio>

namespace fw {
namespace {
Dispatch::Hook& HookSlot() {
  static Dispatch::Hook hook;
  return hook;
}
int swallowed = 0;

std::string Describe(const std::exception_ptr& e) {
  try {
    // Rethrowing is the way to reach the message inside an exception_ptr. Exceptions not derived
    // from std::exception get a fixed text.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

bool Dispatch::Guard(const std::function<void()>& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    std::exception_ptr e = std::current_exception();
    ++swallowed;
    std::fprintf(stderr, "pippadoon: unhandled exception in an event handler: %s\n", Describe(e).c_str());
    try {
      if (HookSlot()) HookSlot()(e);
    } catch (...) {
      // The hook itself must not throw into the event loop.
    }
    return false;
  }
}

void Dispatch::SetUnhandledExceptionHook(Hook hook) { HookSlot() = std::move(hook); }

int Dispatch::SwallowedCount() { return swallowed; }

}  // namespace fw
