/*
 * Picks the game's data, state and config folders: base_dir takes the XDG variable when it holds
 * an absolute path and otherwise goes below home_dir. The environment is read at each call, and no
 * folder is created.
 */
#include "platform/real/xdg_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::filesystem::path home_dir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    // No usable $HOME (a service or a stripped environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    // Last resort: the working folder, so that the game still starts.
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : here;
}

std::filesystem::path base_dir(const char* variable, const char* below_home) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value) / "durnhollow";
    return home_dir() / below_home / "durnhollow";
}

}  // namespace

std::filesystem::path xdg_data_dir() {
    return base_dir("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path xdg_state_dir() {
    return base_dir("XDG_STATE_HOME", ".local/state");
}
std::filesystem::path xdg_config_dir() {
    return base_dir("XDG_CONFIG_HOME", ".config");
}

}  // namespace platform
