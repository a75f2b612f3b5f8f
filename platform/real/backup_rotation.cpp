/*
 * Names backups by their UTC second, reads such names back, and picks which ones to delete. The
 * name alone carries the time, so file_name and stamp_of must stay exact inverses: in lists only
 * files whose name stamp_of accepts, and whatever it rejects stays out of the rotation. to_delete
 * works on bare stamps and touches no file; the caller matches its answer to the listed files.
 */
#include "platform/real/backup_rotation.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <functional>
#include <set>

namespace platform {

namespace {

constexpr std::string_view name_head = "durnhollow-";
constexpr std::string_view name_tail = ".db";
constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;

// The whole text must be the number: from_chars stops at the first other character, so "1x" ends
// early and fails.
bool digits(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Floor division: a stamp before 1970 still falls in its own hour.
std::int64_t slot(std::int64_t seconds, std::int64_t length) {
    // Plain division rounds towards zero and would put -1 and 1 in the same slot. With hours, -1
    // gives -(3600 / 3600) = -1, and -3601 gives -(7200 / 3600) = -2.
    return seconds >= 0 ? seconds / length : -((-seconds + length - 1) / length);
}

// The newest stamp of each of the latest `count` slots.
void keep_newest_per_slot(const std::vector<std::int64_t>& newest_first, std::int64_t length, std::size_t count,
                          std::set<std::int64_t>& kept) {
    std::set<std::int64_t, std::greater<>> slots;
    // The order matters: the first stamp met in a slot is the one kept. Only slots that hold a
    // backup count towards `count`, so with stamps at 10:50, 10:10 and 07:00 the hourly pass keeps
    // 10:50 and 07:00 and uses up two slots, not four.
    for (const std::int64_t stamp : newest_first) {
        const std::int64_t s = slot(stamp, length);
        if (slots.contains(s)) continue;
        if (slots.size() == count) break;
        slots.insert(s);
        kept.insert(stamp);
    }
}

}  // namespace

std::string backup_rotation::file_name(std::int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // A four-digit year gives 15 characters and the ending null, well within the 32.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return std::string(name_head) + text + std::string(name_tail);
}

std::optional<std::int64_t> backup_rotation::stamp_of(std::string_view name) {
    // durnhollow-YYYYMMDD-HHMMSS.db
    constexpr std::size_t length = name_head.size() + 8 + 1 + 6 + name_tail.size();
    if (name.size() != length || !name.starts_with(name_head) || !name.ends_with(name_tail)) return std::nullopt;
    // What is left is "YYYYMMDD-HHMMSS.db", so the offsets below count from the year.
    name.remove_prefix(name_head.size());
    if (name[8] != '-') return std::nullopt;
    int year = 0, month = 0, mday = 0, hours = 0, minutes = 0, seconds = 0;
    if (!digits(name.substr(0, 4), year) || !digits(name.substr(4, 2), month) || !digits(name.substr(6, 2), mday) ||
        !digits(name.substr(9, 2), hours) || !digits(name.substr(11, 2), minutes) ||
        !digits(name.substr(13, 2), seconds))
        return std::nullopt;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = mday;
    utc.tm_hour = hours;
    utc.tm_min = minutes;
    utc.tm_sec = seconds;
    // timegm carries fields that are out of range: 20260230 becomes 2 March 2026, whose name
    // differs from the one read and is refused below.
    const std::time_t t = timegm(&utc);
    // A date that does not exist (month 13) comes back as another one.
    if (file_name(t) != std::string(name_head) + std::string(name.substr(0, 15)) + std::string(name_tail))
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

std::vector<std::int64_t> backup_rotation::to_delete(std::vector<std::int64_t> stamps) {
    std::sort(stamps.begin(), stamps.end(), std::greater<>());
    std::set<std::int64_t> kept;
    keep_newest_per_slot(stamps, hour, hourly_kept, kept);
    // Both passes add to one set, so a stamp survives if either wants it: at most 24 + 7 = 31 are
    // kept, fewer when the newest of a day is also the newest of its hour.
    keep_newest_per_slot(stamps, day, daily_kept, kept);
    std::vector<std::int64_t> gone;
    for (const std::int64_t stamp : stamps)
        if (!kept.contains(stamp)) gone.push_back(stamp);
    return gone;
}

std::vector<backup_rotation::listed> backup_rotation::in(const std::filesystem::path& folder) {
    std::vector<listed> found;
    std::error_code error;
    // A folder that cannot be opened sets error, so the loop is skipped and the list comes back
    // empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (const auto stamp = stamp_of(it->path().filename().string())) found.push_back({it->path(), *stamp});
    }
    std::sort(found.begin(), found.end(),
              [](const listed& a, const listed& b) { return a.unix_seconds > b.unix_seconds; });
    return found;
}

}  // namespace platform
