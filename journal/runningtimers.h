#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "army/policeduties.h"
#include "army/trainingtable.h"
#include "economy/researchtable.h"
#include "economy/upgradetable.h"
#include "politics/decreetable.h"
#include "state/ownkeys.h"
#include "state/storekey.h"

namespace durnhollow {

class statestore;

// A timer of the rules: running while `running` reads above 0 (a flag, or a
// police group's size), done once the clock reaches the minute `ends` holds.
// The rules keep no start: the game keeps it of its own (see timer_watch).
struct running_timer {
    store_key running;
    store_key ends;
    // A research's flag stays up once it is done: then it runs no more.
    std::string_view done = {};

    bool runs(const statestore& s) const;
};

namespace detail {

template <typename Rows, typename Timer>
constexpr auto timers_of(const Rows& rows, Timer timer) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return std::array<running_timer, sizeof...(i)>{timer(rows[i])...};
    }
    (std::make_index_sequence<std::tuple_size_v<Rows>>{});
}

}  // namespace detail

// Every timer a panel shows, by kind, in the order of the rows it comes from.
namespace timers {

inline constexpr auto upgrades = detail::timers_of(upgrade_buildings, [](const upgrade_building& b) {
    return running_timer{b.inupgrade, b.inupgradetime};
});
inline constexpr auto training = detail::timers_of(training_kinds, [](const training_kind& k) {
    return running_timer{k.training, k.trainingtime};
});
inline constexpr auto research = detail::timers_of(research_table, [](const research_technology& t) {
    return running_timer{store_key::composed(t.keys.started), store_key::composed(t.keys.minute), t.keys.done};
});
inline constexpr std::array<running_timer, 3> expedition_slots = {{
    {"expedition1", "expedition1return"},
    {"expedition2", "expedition2return"},
    {"expedition3", "expedition3return"},
}};
inline constexpr auto police = detail::timers_of(police_duties, [](const police_duty& d) {
    return running_timer{d.group, d.back};
});
inline constexpr running_timer reclaim{"reclaiming", "reclaimingtime"};
// Decrees 1 and 3 give back their stability; decree 6 boosts for a day.
inline constexpr std::array<running_timer, 2> decree_checks = {{
    {decree_table::requisition_check.flag, decree_table::requisition_check.minute},
    {decree_table::reform_check.flag, decree_table::reform_check.minute},
}};
inline constexpr std::array<running_timer, 2> boosts = {{
    {decree_table::capitalism.boost, decree_table::capitalism.ends},
    {decree_table::honorable_spirit.boost, decree_table::honorable_spirit.ends},
}};

// All of them, for the watch that keeps their starts.
inline constexpr std::array<std::span<const running_timer>, 8> all = {
    upgrades, training, research, expedition_slots, police, std::span(&reclaim, 1), decree_checks, boosts,
};

}  // namespace timers

// What a timer's kept end reads before the watch has seen it: an end no
// timer has.
inline constexpr std::int32_t timer_not_seen = std::numeric_limits<std::int32_t>::min();

// Hands `use` the names the game keeps a timer's start and its seen end
// under (own_keys::timer_start_of and timer_until_of of its end key): for
// an end key of the key table they are made once, not at every frame.
template <typename Use>
decltype(auto) with_timer_own_names(const running_timer& t, Use&& use);

// The share of its whole run that a running timer has done, 0 to 1, at the
// store's "epochminutes"; none while it is not running. Timed from the start
// the game kept of its own, or, for a run begun before one was kept, from
// the minute it was first seen running.
std::optional<float> timer_progress(const statestore& s, const running_timer& t);
// The same for a timer that runs, at the minute `now`.
float running_timer_share(const statestore& s, const running_timer& t, std::int32_t now);

namespace detail {
struct timer_own_names {
    std::string started;
    std::string until;
};
// Those of the end key's row in the key table; null for an end outside it.
const timer_own_names* timer_own_names_of(const store_key& ends);
}  // namespace detail

template <typename Use>
decltype(auto) with_timer_own_names(const running_timer& t, Use&& use) {
    if (const detail::timer_own_names* names = detail::timer_own_names_of(t.ends)) {
        return use(std::string_view(names->started), std::string_view(names->until));
    }
    const std::string started = own_keys::timer_start_of(t.ends.name());
    const std::string until = own_keys::timer_until_of(t.ends.name());
    return use(std::string_view(started), std::string_view(until));
}

}  // namespace durnhollow
