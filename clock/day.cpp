#include "clock/day.h"

#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

void daily_bonuses_and_day(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    const std::int32_t stored_day = s.getInt("day", 1);
    const std::int64_t days_passed =
        (static_cast<std::int64_t>(pass.now_minute) - s.getInt("startepoch")) / minutes_per_day;
    if (s.getInt("age", 1) >= 2 && stored_day >= 2 && days_passed >= stored_day) s.addInt("prism", 10);
    if (s.getInt("recruitmentcamp") == 1 && stored_day >= 2 && days_passed >= stored_day) s.addInt("manpower", 500);
    s.setInt("day", saturate(days_passed + 1));
    if (days_passed + 1 > stored_day) {
        // The newest day reached, once a pass however many began.
        const std::int64_t began = day_begins(s.getInt("startepoch"), saturate(days_passed + 1));
        pass.report(saturate(began), journal_kind::day, {{"day", s.getInt("day")}});
    }
}

}  // namespace durnhollow
