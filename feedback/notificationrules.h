#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feedback/notificationkinds.h"
#include "platform/notification_settings.h"
#include "state/game.h"

namespace durnhollow {

// The player's say over the game's notifications: which kinds are sent, and
// the quiet hours (local time) during which none is shown. A notification due
// in the quiet hours waits for their end, when all that waited show as one.
// Read from the settings as written; a value that cannot be used counts as
// its default (every kind on, no quiet hours) and is told once as a warning.
class notification_rules {
public:
    static constexpr std::int32_t minutes_a_day = 24 * 60;

    static notification_rules read(const platform::notification_settings& written, std::vector<std::string>& warnings);
    // As the settings file writes them.
    platform::notification_settings written() const;

    // The rules in force for this run of the game: read again whenever the
    // settings change, their warnings logged once each time.
    static const notification_rules& of(game& g);

    bool sends(notification_kind kind) const { return sends_[index_of(kind)]; }
    void set_sends(notification_kind kind, bool on) { sends_[index_of(kind)] = on; }

    // Minutes into the local day, 0 to 1439. From = to: no quiet hours.
    std::int32_t quiet_from() const { return quiet_from_; }
    std::int32_t quiet_to() const { return quiet_to_; }
    bool has_quiet_hours() const { return quiet_from_ != quiet_to_; }
    void set_quiet_hours(std::int32_t from, std::int32_t to);
    // Whether a minute of the local day is in the quiet hours; a range whose
    // end comes before its start runs across midnight.
    bool quiet_at(std::int32_t minute_of_day) const;

    // For a notification due at `fire` (device seconds since the epoch), with
    // local time `offset_minutes` ahead of UTC: the device second when the
    // quiet hours it falls in end, or none when it falls outside them.
    std::optional<std::int64_t> held_until(std::int64_t fire, std::int64_t offset_minutes) const;

    bool operator==(const notification_rules&) const = default;

private:
    std::array<bool, platform::notification_settings::kinds> sends_ = {true, true, true, true, true, true, true};
    std::int32_t quiet_from_ = 0;
    std::int32_t quiet_to_ = 0;
};

// "07:05" for 425; a minute of the day is always written with two digits each.
std::string clock_text(std::int32_t minute_of_day);
// The minute of the day "H:MM" or "HH:MM" names (00:00 to 23:59), or none.
std::optional<std::int32_t> minute_of_day(std::string_view text);

}  // namespace durnhollow
