/*
 * Opens a shared library with dlopen and looks functions up in it; if the opening failed, each
 * lookup gives null and find returns false.
 */
#include "platform/services/loaded_library.hpp"

#include <iostream>

#include <dlfcn.h>

namespace platform {

// RTLD_NOW resolves the library's undefined functions at once, so a missing one shows here and not
// in the middle of a later call.
LoadedLibrary::LoadedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) std::cerr << "Cannot load " << name << ": " << dlerror() << '\n';
}

void* LoadedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace platform
