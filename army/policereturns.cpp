/*
 * Moves each due group back into the home count and zeroes the group, so a later pass finds
 * nothing to return twice.
 */
#include "army/policereturns.h"

#include "army/policeduties.h"
#include "state/statestore.h"

namespace durnhollow {

void police_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const police_duty& duty : police_duties) {
        const std::int32_t on_duty = s.getInt(duty.group);
        if (on_duty > 0 && pass.due(s.getInt(duty.back))) {
            s.addInt("militarypolice", on_duty);
            s.setInt(duty.group, 0);
            // The report is given the stored return minute, not the minute of this pass.
            pass.report(s.getInt(duty.back), journal_kind::police, {{"direction", duty.option}, {"count", on_duty}});
        }
    }
}

}  // namespace durnhollow
