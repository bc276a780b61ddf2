/*
 * Prints the service's name to standard error and aborts, so a service used before its install
 * stops the program at that first use.
 */
#include "platform/ServiceSlot.h"

#include <cstdio>
#include <cstdlib>

namespace pf {

void NoImplementationInstalled(const char* service) {
  std::fprintf(stderr, "pippadoon: %s used before its implementation was installed\n", service);
  std::abort();
}

}  // namespace pf
