#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The rotating backups of the saved game: their file names, which of them
// are kept, and the ones a folder holds. Other files in the folder (the
// games imports replaced) are never counted nor touched.
class backup_rotation {
public:
    static constexpr std::size_t hourly_kept = 24;
    static constexpr std::size_t daily_kept = 7;

    // "durnhollow-20261225-210012.db", in UTC so that names sort by time.
    static std::string file_name(std::int64_t unix_seconds);
    // The time a backup's file name stands for; nullopt for any other name.
    static std::optional<std::int64_t> stamp_of(std::string_view file_name);

    // Of these stamps, the ones to delete: everything but the newest of each
    // of the latest 24 hours and the newest of each of the latest 7 days.
    static std::vector<std::int64_t> to_delete(std::vector<std::int64_t> stamps);

    struct listed {
        std::filesystem::path file;
        std::int64_t unix_seconds = 0;
    };
    // The backups in folder, newest first; none when it cannot be read.
    static std::vector<listed> in(const std::filesystem::path& folder);
};

}  // namespace platform
