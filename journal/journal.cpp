#include "journal/journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "core/saturating.h"
#include "core/tickpass.h"
#include "defence/defencetable.h"
#include "journal/journaltext.h"
#include "state/game.h"
#include "state/statestore.h"
#include "ui/achievementtable.h"

namespace durnhollow {

namespace {

// The totals of an away report, in the order they are shown. Each is read
// from its key in total_keys, but the guards: those standing and those on
// every wall, summed.
constexpr auto total_names =
    std::to_array<std::string_view>({"food", "wood", "steel", "prisms", "manpower", "stability", "guards", "slain"});
static_assert(total_names.size() == away_report::totals_kept);
constexpr std::size_t guards_total = 6;

template <std::size_t... wall>
constexpr auto keys_of_totals(std::index_sequence<wall...>) {
    return std::to_array<store_key>({"food", "wood", "steel", "prism", "manpower", "stability", "stationaryguard",
                                     wave_directions[wall].guards..., "totaltitanskilled"});
}
constexpr auto total_keys = keys_of_totals(std::make_index_sequence<wave_directions.size()>());

// What the totals stand at, all read in one go.
std::array<std::int64_t, total_names.size()> totals_of(const statestore& s) {
    std::array<std::int32_t, total_keys.size()> read{};
    s.getInts(total_keys, read);
    std::array<std::int64_t, total_names.size()> totals{};
    for (std::size_t i = 0; i < guards_total; ++i) totals[i] = read[i];
    for (std::size_t k = guards_total; k + 1 < read.size(); ++k) totals[guards_total] += read[k];
    totals.back() = read.back();
    return totals;
}

std::uint32_t achievements_paid(const statestore& s) {
    std::uint32_t paid = 0;
    for (std::size_t i = 0; i < achievement_rules.size(); ++i)
        if (s.getInt(achievement_rules[i].flag) == 1) paid |= 1u << i;
    return paid;
}

// A detail that holds a minute, or nullopt.
std::optional<std::int32_t> minute_in(const journal_event& e, std::string_view key) {
    const journal_detail_view* d = e.find(key);
    if (d == nullptr) return std::nullopt;
    std::int64_t value = d->number();
    if (!d->is_number()) {
        const std::string_view text = d->name();
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
    }
    return saturate(value);
}

bool told_while_playing(const journal_event& e) {
    switch (e.kind) {
        case journal_kind::wave:
        case journal_kind::ring:
        case journal_kind::expedition:
        case journal_kind::gameover: return true;
        default: return false;
    }
}

}  // namespace

journal* journal_of(const game& g) {
    return dynamic_cast<journal*>(g.journal);
}

void journal::tell(const journal_news& news) {
    // Full, the oldest gives way.
    if (news_count_ == news_kept) {
        news_first_ = (news_first_ + 1) % news_kept;
        --news_count_;
    }
    news_[(news_first_ + news_count_) % news_kept] = news;
    ++news_count_;
    ++unread_;
}

std::optional<journal_news> journal::next_news() {
    if (news_count_ == 0) return std::nullopt;
    const journal_news next = news_[news_first_];
    news_first_ = (news_first_ + 1) % news_kept;
    --news_count_;
    return next;
}

void journal::watch_achievements(const statestore& s) {
    const std::uint32_t paid = achievements_paid(s);
    if (paid_) {
        for (std::size_t i = 0; i < achievement_rules.size(); ++i)
            if ((paid & ~*paid_ & (1u << i)) != 0)
                tell({{s.getInt("epochminutes"), journal_kind::day, {{"prisms", achievement_prisms}}}, true});
    }
    paid_ = paid;
}

void journal::load(statestore& s, platform::log& log) {
    events_.clear();
    first_ = 0;
    forget_heard();
    last_away_.reset();
    announced_.reset();
    away_closed_ = false;
    news_first_ = 0;
    news_count_ = 0;
    unread_ = 0;
    paid_ = achievements_paid(s);
    std::vector<platform::journal_row> rows;
    if (const platform::result read = s.load_journal(rows); !read) {
        log.warning("The journal could not be read (" + read.error + "); the game goes on without its past events");
        return;
    }
    std::size_t skipped = 0;
    for (const platform::journal_row& row : rows) {
        if (std::optional<journal_event> event = event_of(row))
            events_.push_back(*event);
        else
            ++skipped;
    }
    if (skipped > 0)
        log.warning("The journal holds " + std::to_string(skipped) +
                    " events of an unknown kind or with damaged details; they were skipped");
    std::stable_sort(events_.begin(), events_.end(),
                     [](const journal_event& a, const journal_event& b) { return a.minute < b.minute; });

    std::int32_t now = s.getInt("epochminutes");
    if (!events_.empty()) now = std::max(now, events_.back().minute);
    const std::int32_t cut = saturate(static_cast<std::int64_t>(now) - kept_minutes);
    const auto kept =
        std::find_if(events_.begin(), events_.end(), [&](const journal_event& e) { return e.minute >= cut; });
    if (kept != events_.begin()) {
        events_.erase(events_.begin(), kept);
        s.drop_journal_before(cut);
    }
    for (const journal_event& e : events_) {
        if (e.kind != journal_kind::newwave) continue;
        if (const std::optional<std::int32_t> at = minute_in(e, "at")) announced_ = *at;
    }
}

void journal::announce_wave(const game& g, const tick_pass& pass) {
    const statestore& s = g.store;
    if (s.getInt("atwar") != 1) return;
    const std::int32_t at = s.getInt("titanwhenattack");
    // Told when the game warns of it, never sooner.
    const std::int32_t warned = saturate(wave_warned_minute(at));
    if (pass.now_minute < warned || announced_ == at) return;
    announced_ = at;
    const std::string location = s.getString("titanlocation");
    // The table's name lives on; any other text is made lasting by report.
    const wave_direction* d = find_wave_direction(location);
    const journal_detail_view direction =
        d != nullptr ? journal_detail_view("direction", d->name) : journal_detail_view("direction", location);
    const journal_detail_view details[] = {direction, {"titans", s.getInt("titancount")}, {"at", at}};
    report(warned, journal_kind::newwave, details);
}

void journal::pass_begins(const game& g, const tick_pass& pass) {
    forget_heard();
    totals_before_.reset();
    // Only a time away shows totals; a pass while playing reads none.
    if (pass.minutes_passed >= away_minutes) totals_before_ = totals_of(g.store);
    // A wave announced before this pass may be fought and gone by its end.
    announce_wave(g, pass);
}

void journal::keep_pass_in_order() {
    const std::span<const journal_event> told = heard();
    const std::size_t in_order = heard_in_order();
    if (in_order == told.size()) {
        events_.insert(events_.end(), told.begin(), told.end());
        return;
    }
    // The few told after the first that fell back (the guards and the day,
    // say) are sorted by minute, then as reported: the index breaks ties.
    order_.clear();
    for (std::size_t i = in_order; i < told.size(); ++i) {
        const auto minute = static_cast<std::uint32_t>(told[i].minute) ^ 0x8000'0000U;
        order_.push_back(static_cast<std::uint64_t>(minute) << 32 | i);
    }
    // Mostly in order already: an insertion sort moves only the few that are
    // not, where a general sort would compare its way through them all.
    if (order_.size() <= 256) {
        for (std::size_t i = 1; i < order_.size(); ++i) {
            const std::uint64_t key = order_[i];
            std::size_t j = i;
            for (; j > 0 && order_[j - 1] > key; --j) order_[j] = order_[j - 1];
            order_[j] = key;
        }
    } else {
        std::sort(order_.begin(), order_.end());
    }
    // Then merged with the ordered ones, which go first among equals, in
    // blocks: each event is copied once.
    std::size_t next = 0;
    for (const std::uint64_t key : order_) {
        const journal_event& e = told[key & 0xffff'ffffU];
        std::size_t stop = next;
        while (stop < in_order && told[stop].minute <= e.minute) ++stop;
        events_.insert(events_.end(), told.begin() + static_cast<std::ptrdiff_t>(next),
                       told.begin() + static_cast<std::ptrdiff_t>(stop));
        next = stop;
        events_.push_back(e);
    }
    events_.insert(events_.end(), told.begin() + static_cast<std::ptrdiff_t>(next),
                   told.begin() + static_cast<std::ptrdiff_t>(in_order));
}

void journal::drop_old(std::int32_t now) {
    if (first_ == events_.size()) return;
    now = std::max(now, events_.back().minute);
    const std::int32_t cut = saturate(static_cast<std::int64_t>(now) - kept_minutes);
    while (first_ < events_.size() && events_[first_].minute < cut) ++first_;
    // Let go of the dropped events once they are as many as the kept, so
    // each is moved at most once on average.
    if (first_ > 0 && first_ >= events_.size() - first_) {
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void journal::pass_ends(const game& g, const tick_pass& pass) {
    announce_wave(g, pass);
    // What a restart just before this pass would have kept: the journal
    // stays bounded as a long session goes on, and this pass's events stay
    // (with its away report) until the next.
    drop_old(pass.last_minute);
    const std::size_t first = events_.size();
    keep_pass_in_order();
    forget_heard();
    const std::span<const journal_event> heard(events_.data() + first, events_.size() - first);
    if (!heard.empty()) g.store.append_journal(heard);
    if (pass.minutes_passed >= away_minutes && totals_before_) {
        if (!last_away_) last_away_.emplace();
        away_report& away = *last_away_;
        away.minutes = pass.minutes_passed;
        away.until = pass.now_minute;
        away.events.assign(heard.begin(), heard.end());
        away.totals.clear();
        const auto totals = totals_of(g.store);
        for (std::size_t i = 0; i < totals.size(); ++i) {
            const std::int64_t change = totals[i] - (*totals_before_)[i];
            if (change != 0) away.totals.push_back({total_names[i], change});
        }
        away_closed_ = false;
        ++away_count_;
    } else {
        for (const journal_event& e : heard)
            if (told_while_playing(e)) tell({e, false});
    }
}

}  // namespace durnhollow
