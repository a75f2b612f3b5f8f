/*
 * Finds the HTTP library on disk, loads it and hands out the table its entry function returns.
 * places() builds the ordered candidates from paths fixed at compile time and the program's own
 * folder, open() settles on the first that exists, and shared() runs both once and keeps the
 * result, a failure included. Callers check library for null; error then says why.
 */
#include "platform/real/http_library_file.h"

#include <algorithm>
#include <system_error>

#include "platform/real/executable_folder.h"
#include "platform/real/shared_library.h"

#ifndef DURNHOLLOW_BUILD_TREE
#define DURNHOLLOW_BUILD_TREE ""
#endif
#ifndef DURNHOLLOW_BUILT_HTTP_LIBRARY
#define DURNHOLLOW_BUILT_HTTP_LIBRARY ""
#endif
#ifndef DURNHOLLOW_HTTP_LIBRARY_FROM_BINDIR
#define DURNHOLLOW_HTTP_LIBRARY_FROM_BINDIR ""
#endif
#ifndef DURNHOLLOW_INSTALLED_HTTP_LIBRARY
#define DURNHOLLOW_INSTALLED_HTTP_LIBRARY ""
#endif

namespace platform {

std::vector<std::filesystem::path> http_library_file::places() {
    const std::filesystem::path exe_dir = executable_dir();
    std::vector<std::filesystem::path> found;
    const auto add = [&found](std::filesystem::path place) {
        // Normalised as text only, so /a/b/../lib and /a/lib count as one place.
        place = place.lexically_normal();
        if (!place.empty() && std::find(found.begin(), found.end(), place) == found.end()) found.push_back(place);
    };
    if (is_inside(exe_dir, DURNHOLLOW_BUILD_TREE)) add(DURNHOLLOW_BUILT_HTTP_LIBRARY);
    // Without this test an unset path would add the program's folder itself, which exists, and
    // open() would stop there.
    if (!exe_dir.empty() && *DURNHOLLOW_HTTP_LIBRARY_FROM_BINDIR != '\0')
        add(exe_dir / DURNHOLLOW_HTTP_LIBRARY_FROM_BINDIR);
    add(DURNHOLLOW_INSTALLED_HTTP_LIBRARY);
    return found;
}

http_library_file::loaded http_library_file::open(const std::vector<std::filesystem::path>& places) {
    loaded result;
    for (const std::filesystem::path& place : places) {
        std::error_code ec;
        // The error_code form does not throw; a place that cannot be examined is skipped like a
        // missing one.
        if (!std::filesystem::exists(place, ec)) continue;
        shared_library file(place.string());
        using entry_function = const http_library* (*)();
        entry_function entry = nullptr;
        file.bind(entry, http_library_entry);
        // A file that exists but does not load ends the search, so the error names the real
        // trouble instead of a later place hiding it.
        if (!file.usable()) {
            result.error = "the HTTP library cannot be loaded: " + file.error();
            return result;
        }
        const http_library* library = entry();
        // Nothing but version is used until it matches, since a library from another build may
        // differ in the rest.
        if (library == nullptr || library->version != http_library_version) {
            result.error = "the HTTP library " + place.string() + " is not this game's (version " +
                           (library == nullptr ? std::string("none") : std::to_string(library->version)) + ", not " +
                           std::to_string(http_library_version) + ")";
            return result;
        }
        result.library = library;
        return result;
    }
    result.error = "the HTTP library was not found; looked in:";
    for (const std::filesystem::path& place : places) result.error += " " + place.string();
    if (places.empty()) result.error += " nowhere";
    return result;
}

const http_library_file::loaded& http_library_file::shared() {
    static const loaded once = open(places());
    return once;
}

}  // namespace platform
