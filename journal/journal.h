#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/journalsink.h"
#include "platform/log.h"

namespace durnhollow {

class statestore;
struct game;

// Something the player hears of while playing: an event of a pass, or an
// achievement paid (which is no event of the journal).
struct journal_news {
    journal_event event{};
    bool achievement = false;
};

// What one long pass did: the minutes it covered, its events in order and
// the totals that changed.
struct away_report {
    // How many totals a report can show.
    static constexpr std::size_t totals_kept = 8;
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
    // Later passes drop what grows older than that as they go.
    void load(statestore& s, platform::log& log);

    // Oldest first.
    std::span<const journal_event> events() const { return {events_.data() + first_, events_.size() - first_}; }
    const std::optional<away_report>& last_away() const { return last_away_; }

    // The last away report waits for a screen with the clock until the
    // player closes it.
    bool away_waiting() const { return last_away_.has_value() && !away_closed_; }
    void close_away() { away_closed_ = true; }
    // Counts the away reports made, so a view sees when its report is replaced.
    std::uint64_t away_count() const { return away_count_; }

    // While playing (passes shorter than a time away): a wave beaten, a ring
    // fallen or retaken, an expedition back, a run finished, an achievement
    // paid. Told once each, oldest first; the latest few are kept.
    static constexpr std::size_t news_kept = 4;
    std::optional<journal_news> next_news();
    // Heard since the journal was last opened.
    int unread() const { return unread_; }
    void read_all() { unread_ = 0; }
    // Finds achievements paid since the last look (the store's flags) and
    // tells them as news.
    void watch_achievements(const statestore& s);

    void pass_begins(const game& g, const tick_pass& pass) override;
    void pass_ends(const game& g, const tick_pass& pass) override;

private:
    void announce_wave(const game& g, const tick_pass& pass);
    void tell(const journal_news& news);
    // Adds the pass's events to the journal in the order of their minutes.
    void keep_pass_in_order();
    // Forgets what is older than kept_minutes before the newest minute.
    void drop_old(std::int32_t now);

    // The journal from first_ on; what lies before it was dropped and is
    // let go of once it outweighs the rest.
    std::vector<journal_event> events_;
    std::size_t first_ = 0;
    std::vector<std::uint64_t> order_;  // reused by keep_pass_in_order
    // What the away report's totals stood at before a long pass.
    std::optional<std::array<std::int64_t, away_report::totals_kept>> totals_before_;
    std::optional<away_report> last_away_;
    // The attack minute of the last wave announced, so each is told once.
    std::optional<std::int32_t> announced_;
    bool away_closed_ = false;
    std::uint64_t away_count_ = 0;
    // The news not yet told, oldest first from `news_first_`, round the ring.
    std::array<journal_news, news_kept> news_{};
    std::size_t news_first_ = 0;
    std::size_t news_count_ = 0;
    int unread_ = 0;
    // The achievements paid when last looked; unknown until the first look.
    std::optional<std::uint32_t> paid_;
};

// The game's journal, where one is kept.
journal* journal_of(const game& g);

}  // namespace durnhollow
