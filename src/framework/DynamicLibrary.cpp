/*
 * Wraps dlopen, dlsym and dlclose around one handle, which is null when opening failed or after
 * Keep.
 */
#include "framework/DynamicLibrary.h"

#include <dlfcn.h>

namespace fw {

DynamicLibrary::DynamicLibrary(const char* name) : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

DynamicLibrary::~DynamicLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* DynamicLibrary::Symbol(const char* name) const {
  return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace fw
