#include "clock/day.h"

#include "core/saturating.h"
#include "state/statestore.h"

namespace durnhollow {

void daily_bonuses_and_day(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    const std::int32_t D = s.getInt("day", 1);
    const std::int64_t W = (static_cast<std::int64_t>(pass.E) - s.getInt("startepoch")) / 1440;
    if (s.getInt("age", 1) >= 2 && D >= 2 && W >= D) s.addInt("prism", 10);
    if (s.getInt("recruitmentcamp") == 1 && D >= 2 && W >= D) s.addInt("manpower", 500);
    s.setInt("day", saturate(W + 1));
}

}  // namespace durnhollow
