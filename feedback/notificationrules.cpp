/*
 * Turns the settings' text into switches and a quiet range, and works out when a notification due
 * inside that range may show. The rules are parsed by read() and kept on the host beside the
 * settings they came from, so of() parses again only when those settings differ. Both ends of the
 * range are kept as minutes from 0 to 1439, which quiet_at() and held_until() rely on.
 */
#include "feedback/notificationrules.h"

#include <memory>
#include <utility>

namespace durnhollow {

namespace {

constexpr std::string_view kept_tag = "notificationrules";

// The rules of this run, and the settings they were read from.
struct kept_rules final : engine::component {
    platform::notification_settings source;
    notification_rules rules;
};

// Rounds down where plain division rounds toward zero: floor_div(-1, 60) is -1, not 0, so moments
// before the epoch still land in the right minute and day.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::string clock_text(std::int32_t minute) {
    const auto two = [](std::int32_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return two(minute / 60) + ":" + two(minute % 60);
}

std::optional<std::int32_t> minute_of_day(std::string_view text) {
    const std::size_t colon = text.find(':');
    // One or two characters before the colon and exactly two after it: "7:05" goes on, "7:5" and
    // "007:05" do not.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == colon) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        std::int32_t& part = i < colon ? hours : minutes;
        part = part * 10 + (text[i] - '0');
    }
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

notification_rules notification_rules::read(const platform::notification_settings& written,
                                            std::vector<std::string>& warnings) {
    notification_rules rules;
    for (std::size_t i = 0; i < written.switches.size(); ++i) {
        const std::string& value = written.switches[i];
        if (value.empty() || value == "on") continue;
        if (value == "off") {
            rules.sends_[i] = false;
            continue;
        }
        warnings.push_back("The setting " + std::string(platform::notification_switch_keys[i]) + " = " + quoted(value) +
                           " must be on or off; it counts as on");
    }
    // Both ends or neither: half a range would silence the wrong hours.
    if (written.quiet_from.empty() && written.quiet_to.empty()) return rules;
    const std::optional<std::int32_t> from = minute_of_day(written.quiet_from);
    const std::optional<std::int32_t> to = minute_of_day(written.quiet_to);
    if (from && to) {
        // Two equal times are accepted without a warning and mean no quiet hours.
        rules.set_quiet_hours(*from, *to);
        return rules;
    }
    // An end left empty while the other is set also comes here, since empty text does not parse.
    // When both ends are bad, only the start is named.
    const bool from_bad = !from;
    const std::string_view key = from_bad ? platform::quiet_from_key : platform::quiet_to_key;
    const std::string& value = from_bad ? written.quiet_from : written.quiet_to;
    warnings.push_back("The setting " + std::string(key) + " = " + quoted(value) +
                       " is not a time of day from 00:00 to 23:59; there are no quiet hours");
    return rules;
}

platform::notification_settings notification_rules::written() const {
    platform::notification_settings out;
    for (std::size_t i = 0; i < sends_.size(); ++i) out.switches[i] = sends_[i] ? "on" : "off";
    // Without quiet hours both ends are written as the same time, which read() takes back as none.
    out.quiet_from = clock_text(quiet_from_);
    out.quiet_to = clock_text(quiet_to_);
    return out;
}

const notification_rules& notification_rules::of(game& g) {
    auto* kept = dynamic_cast<kept_rules*>(g.host.find_kept(std::string(kept_tag)));
    const platform::notification_settings& now = g.os.settings_store.notification_choices();
    if (kept != nullptr && kept->source == now) return kept->rules;
    if (kept == nullptr)
        kept = &dynamic_cast<kept_rules&>(g.host.keep(std::string(kept_tag), std::make_unique<kept_rules>()));
    std::vector<std::string> warnings;
    kept->rules = read(now, warnings);
    // Remembering the source lets the next call return early, so the same warnings are not logged
    // again.
    kept->source = now;
    for (const std::string& warning : warnings) g.os.log.warning(warning);
    return kept->rules;
}

void notification_rules::set_quiet_hours(std::int32_t from, std::int32_t to) {
    // The second modulo brings negative minutes into range: -30 becomes 1410 (23:30), and 1440
    // becomes 0.
    const auto wrapped = [](std::int32_t m) { return ((m % minutes_a_day) + minutes_a_day) % minutes_a_day; };
    quiet_from_ = wrapped(from);
    quiet_to_ = wrapped(to);
}

bool notification_rules::quiet_at(std::int32_t minute) const {
    if (quiet_from_ < quiet_to_) return minute >= quiet_from_ && minute < quiet_to_;
    // Across midnight either side will do: from 1320 to 420, minute 1380 is quiet and so is 419,
    // but 420 is not.
    if (quiet_from_ > quiet_to_) return minute >= quiet_from_ || minute < quiet_to_;
    return false;
}

std::optional<std::int64_t> notification_rules::held_until(std::int64_t fire, std::int64_t offset_minutes) const {
    if (!has_quiet_hours()) return std::nullopt;
    const std::int64_t local_minute = floor_div(fire, 60) + offset_minutes;
    const auto of_day =
        static_cast<std::int32_t>(local_minute - floor_div(local_minute, minutes_a_day) * minutes_a_day);
    if (!quiet_at(of_day)) return std::nullopt;
    // Minute 1380 with an end at 420 gives -960, wrapped to 480 minutes left. The end itself is
    // not quiet, so at least one minute is left here.
    const std::int32_t left = ((quiet_to_ - of_day) % minutes_a_day + minutes_a_day) % minutes_a_day;
    // Taking the offset off again returns to device time; the result falls on a whole minute,
    // whatever the seconds in `fire`.
    return (local_minute + left - offset_minutes) * 60;
}

}  // namespace durnhollow
