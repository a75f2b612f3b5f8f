/*
 * Names the files for exports and replaced games after a UTC time, and moves their text to and
 * from disk. write() fills a neighbouring file and renames it over the target, so the target never
 * holds half a text, while read() checks the size before loading anything. Both report failure
 * through their result.
 */
#include "platform/real/save_files.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// UTC, so that a name says the same on every machine the game travels to.
std::string stamp(std::int64_t unix_seconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

}  // namespace

std::filesystem::path save_files::export_path(const std::filesystem::path& data_dir, std::int64_t unix_seconds) {
    return data_dir / "exports" / ("durnhollow-" + stamp(unix_seconds, "%Y%m%d-%H%M%S") + ".txt");
}

std::filesystem::path save_files::replaced_game_path(const std::filesystem::path& data_dir, std::int64_t unix_seconds) {
    const std::filesystem::path base =
        data_dir / "backups" / ("replaced-by-import-" + stamp(unix_seconds, "%Y%m%d-%H%M%S"));
    std::filesystem::path file = base;
    file += ".txt";
    std::error_code ignored;
    // If the plain name is taken, the next tries end in -2.txt, then -3.txt. A failed check counts
    // as free and ends the loop, leaving write() to report the trouble.
    for (int n = 2; std::filesystem::exists(file, ignored); ++n) {
        // Starts again from base, as appending to the last try would give names like x.txt-2.txt.
        file = base;
        file += "-" + std::to_string(n) + ".txt";
    }
    return file;
}

result save_files::write(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Tests error and not the return value, which is also false when the folder already exists.
    if (error) return result::failure("cannot make the folder " + file.parent_path().string() + ": " + error.message());
    // Kept in the target's own folder, because a rename cannot cross file systems.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // Pushes buffered text out now, so that a full disk shows in the stream's state before the
        // check below.
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, error);
            return result::failure("cannot write " + file.string() + " (is the disk full?)");
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return result::failure("cannot write " + file.string() + ": " + error.message());
    }
    return result::success();
}

result save_files::read(const std::filesystem::path& file, std::string& out) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return result::failure("cannot read " + file.string() + ": " + error.message());
    if (size > longest_file) return result::failure(file.string() + " is too large to be a save");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests in and not text: streaming an empty file sets failbit on text, yet an empty file is
    // read as an empty string.
    if (!in) return result::failure("cannot read " + file.string());
    out = text.str();
    return result::success();
}

}  // namespace platform
