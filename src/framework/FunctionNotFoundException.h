// Raised where the program calls a system function that it looks up by name at the call and
// the system does not have. The call is not made; the handler that made it ends there.
#pragma once

#include <stdexcept>

#include "framework/Types.h"

namespace fw {

class FunctionNotFoundException : public std::runtime_error {
 public:
  FunctionNotFoundException(const String& function, const String& library)
      : std::runtime_error("function not found: " + function + " in " + library),
        function_(function),
        library_(library) {}
  const String& Function() const { return function_; }
  const String& Library() const { return library_; }

 private:
  String function_;
  String library_;
};

}  // namespace fw
