#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace platform {

// Where export lines and the games an import replaced are kept, and how
// they reach the disk.
class save_files {
public:
    // A save file longer than this is no save: a game's line is far shorter,
    // and anything that inflates past the cap is refused anyway.
    static constexpr std::uintmax_t longest_file = 4 * 1024 * 1024;

    // "exports/durnhollow-20261225-1830.txt" in the data folder.
    static std::filesystem::path export_path(const std::filesystem::path& data_dir, std::int64_t unix_seconds);
    // "backups/replaced-by-import-20261225-183012.txt": never overwritten.
    static std::filesystem::path replaced_game_path(const std::filesystem::path& data_dir, std::int64_t unix_seconds);

    // Writes through a temporary file renamed into place, creating folders.
    static result write(const std::filesystem::path& file, const std::string& text);
    static result read(const std::filesystem::path& file, std::string& out);
};

}  // namespace platform
