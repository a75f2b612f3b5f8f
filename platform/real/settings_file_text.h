#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace platform {

// Settings fit in a few lines; a file past this is not one.
inline constexpr std::size_t settings_file_cap = std::size_t{1} << 20;

// The whole text of a settings file, read only from a regular file of at most
// settings_file_cap bytes: a named pipe would hang the start for ever and a
// link to a device would read until memory runs out. missing is set (with a
// success) when there is no file. Failures begin with shown, the file as the
// caller names it.
result read_settings_text(const std::filesystem::path& file, const std::string& shown, std::string& text,
                          bool& missing);

}  // namespace platform
