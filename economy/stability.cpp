/*
 * Combines base stability and police numbers into stabilityextended, which production() multiplies
 * by, then refreshes the view if the pass has one.
 */
#include "economy/stability.h"

#include "core/caps.h"
#include "core/tickview.h"
#include "state/statestore.h"

namespace durnhollow {

void stability(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    // Only full groups of 3000 count: stability 45 with 7000 police gives 45 + 20 = 65.
    std::int64_t extended =
        static_cast<std::int64_t>(s.getInt("stability")) + (s.getInt("militarypolice") / 3000) * 10LL;
    if (extended > stability_cap) {
        extended = stability_cap;
    } else if (extended <= 9) {
        extended = 10;
    }
    s.setInt("stabilityextended", static_cast<std::int32_t>(extended));
    if (pass.view != nullptr) pass.view->refresh_stability();
}

}  // namespace durnhollow
