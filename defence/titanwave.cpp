#include "defence/titanwave.h"

#include <algorithm>
#include <string>

#include "core/rings.h"
#include "core/saturating.h"
#include "defence/defencetable.h"
#include "defence/gameovertold.h"
#include "defence/guardbattle.h"
#include "defence/ringfalls.h"
#include "defence/wallbattle.h"
#include "defence/wavebeaten.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The ring's name as the table has it, which lives on; a text that names no
// ring is passed as it is (and so copied by the journal).
journal_detail_view ring_name(const std::string& ring) {
    for (const std::string_view name : ring_order)
        if (name == ring) return {"ring", name};
    return {"ring", ring};
}

}  // namespace

void titanwave(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("atwar") != 1 || s.getInt("titanwhenattack") >= pass.now_minute) return;
    const wave_direction* d = find_wave_direction(s.getString("titanlocation"));
    if (d == nullptr) return;
    const std::int32_t titans = s.getInt("titancount");
    const std::int32_t guards = s.getInt(d->guards);
    const std::int32_t wall = s.getInt(d->wall);
    // One case a pass: what a battle leads to (a beaten wave, a breach) is
    // dealt with by the next pass. What it does is told from the pass's first
    // minute, or the first after the attack when the titans came later.
    const std::int32_t first =
        saturate(static_cast<std::int64_t>(std::max(pass.last_minute, s.getInt("titanwhenattack"))) + 1);
    if (titans >= 1 && guards >= 1) {
        const std::int32_t slain_before = s.getInt("totaltitanskilled");
        const std::int64_t fought = guardbattle(g, *d, pass.minutes_passed);
        pass.report(first, journal_kind::battle,
                    {{"direction", d->name},
                     {"slain", static_cast<std::int64_t>(s.getInt("totaltitanskilled")) - slain_before},
                     {"lost", static_cast<std::int64_t>(guards) - s.getInt(d->guards)},
                     {"minutes", fought}});
    } else if (titans >= 1 && wall >= 1) {
        const std::int64_t battered = wallbattle(g, *d, pass.minutes_passed);
        pass.report(saturate(static_cast<std::int64_t>(first) + battered - 1), journal_kind::wall,
                    {{"direction", d->name}, {"strength", s.getInt(d->wall)}, {"minutes", battered}});
    } else if (titans >= 1) {
        const std::string ring = s.getString("wall");
        const bool screen = g.host.current() != nullptr;
        ringfalls(g);
        if (ring != innermost_ring)
            pass.report(first, journal_kind::ring, {ring_name(ring), {"change", "fell"}});
        else if (screen && pass.journal != nullptr && first_fall_of_run(g))
            // Without a screen the breach is found again by the next pass, and
            // so it is by every pass while the messages play: told once a run.
            pass.report(first, journal_kind::gameover, {{"day", s.getInt("day")}});
    } else {
        const std::int32_t prisms_before = s.getInt("prism");
        wavebeaten(g);
        pass.report(first, journal_kind::wave,
                    {{"direction", d->name}, {"prize", static_cast<std::int64_t>(s.getInt("prism")) - prisms_before}});
    }
}

}  // namespace durnhollow
