/*
 * Opens, queries and closes one shared library through the dl functions.
 */
#include "platform/loaded_library.h"

#include <dlfcn.h>

namespace dorvent::platform {

// RTLD_NOW resolves every undefined symbol here, so an incomplete library fails now.
LoadedLibrary::LoadedLibrary(const char* name)
    : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)), usable_(handle_ != nullptr) {}

LoadedLibrary::~LoadedLibrary() {
  if (handle_) ::dlclose(handle_);
}

void* LoadedLibrary::Symbol(const char* name) const {
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace dorvent::platform
