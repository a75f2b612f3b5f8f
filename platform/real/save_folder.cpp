/*
 * Keeps an exported line or a replaced game: save_files picks a path from the clock's time and
 * writes the text, and the path goes back through where. On failure where keeps the caller's
 * value.
 */
#include "platform/real/save_folder.h"

#include "platform/real/save_files.h"

namespace platform {

result save_folder::keep_export(const std::string& line, std::string& where) {
    const std::filesystem::path file = save_files::export_path(data_dir_, clock_.unix_seconds());
    if (result written = save_files::write(file, line); !written) return written;
    where = file.string();
    return result::success();
}

result save_folder::keep_replaced(const std::string& game, std::string& where) {
    // Picked right before the write, since the name depends on which files exist.
    const std::filesystem::path file = save_files::replaced_game_path(data_dir_, clock_.unix_seconds());
    if (result written = save_files::write(file, game); !written) return written;
    where = file.string();
    return result::success();
}

}  // namespace platform
