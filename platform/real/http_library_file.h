#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/real/http_library.h"

namespace platform {

// The game's HTTP library on disk, loaded with dlopen when first needed: in
// the build tree beside the programs built there, else where the package
// installs it next to the installed programs. Never unloaded: libcurl keeps
// threads and global state.
class http_library_file {
public:
    struct loaded {
        const http_library* library = nullptr;
        std::string error;  // why there is none
    };

    // Where to look, in order, for the running program.
    static std::vector<std::filesystem::path> places();
    // The first of places that exists, loaded, its version checked.
    static loaded open(const std::vector<std::filesystem::path>& places);
    // The process's own, from places(), loaded by the first caller (of any
    // thread; the others wait for it).
    static const loaded& shared();
};

}  // namespace platform
