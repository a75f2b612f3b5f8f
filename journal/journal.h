#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/journalsink.h"
#include "platform/log.h"

namespace durnhollow {

class statestore;

// What one long pass did: the minutes it covered, its events in order and
// the totals that changed.
struct away_report {
    struct total {
        std::string_view name;
        std::int64_t change = 0;
        bool operator==(const total&) const = default;
    };
    std::int64_t minutes = 0;
    std::int32_t until = 0;  // the pass's last minute
    std::vector<journal_event> events;
    std::vector<total> totals;
};

// The game's own journal: it hears the steps of each full pass, keeps the
// last 30 days of game time beside the store's keys (saved with the frame)
// and keeps the report of the last pass that covered a time away.
class journal final : public journal_sink {
public:
    static constexpr std::int32_t kept_minutes = 30 * 1440;
    // A pass this long was a time away.
    static constexpr std::int64_t away_minutes = 10;

    // Reads what the store keeps, dropping what is older than 30 days before
    // the store's minute; rows it cannot read are skipped with one warning.
    void load(statestore& s, platform::log& log);

    // Oldest first.
    const std::vector<journal_event>& events() const { return events_; }
    const std::optional<away_report>& last_away() const { return last_away_; }

    void pass_begins(const game& g, const tick_pass& pass) override;
    void report(journal_event event) override;
    void pass_ends(const game& g, const tick_pass& pass) override;

private:
    void announce_wave(const game& g, const tick_pass& pass);

    std::vector<journal_event> events_;
    std::vector<journal_event> pass_events_;
    std::vector<std::int64_t> totals_before_;
    std::optional<away_report> last_away_;
    // The attack minute of the last wave announced, so each is told once.
    std::optional<std::int32_t> announced_;
};

}  // namespace durnhollow
