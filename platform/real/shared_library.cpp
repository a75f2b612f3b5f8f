/*
 * Opens a library by its soname and looks up functions in it, keeping the first failure as a text
 * that blocks later lookups.
 */
#include "platform/real/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

shared_library::shared_library(std::string soname) : soname_(std::move(soname)) {
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : soname_ + " cannot be loaded";
    }
}

void* shared_library::symbol(const char* name) {
    // A failed open stops here too, before its null handle reaches dlsym.
    if (!error_.empty()) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) error_ = soname_ + " has no " + name;
    return found;
}

}  // namespace platform
