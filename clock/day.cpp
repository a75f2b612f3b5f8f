#include "clock/day.h"

#include "clock/dailybonuses.h"
#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

void daily_bonuses_and_day(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    const std::int32_t stored_day = s.getInt("day", 1);
    const std::int64_t days_passed =
        (static_cast<std::int64_t>(pass.now_minute) - s.getInt("startepoch")) / minutes_per_day;
    for (const daily_bonus& b : daily_bonuses) {
        // A day that began in this pass, past the day before the first bonus.
        if (b.earned_by(s.getInt(b.needs)) && stored_day >= first_bonus_day - 1 && days_passed >= stored_day) {
            s.addInt(b.gives, b.amount);
        }
    }
    s.setInt("day", saturate(days_passed + 1));
    if (days_passed + 1 > stored_day) {
        // The newest day reached, once a pass however many began.
        const std::int64_t began = day_begins(s.getInt("startepoch"), saturate(days_passed + 1));
        pass.report(saturate(began), journal_kind::day, {{"day", s.getInt("day")}});
    }
}

}  // namespace durnhollow
