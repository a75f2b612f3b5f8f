#include "defence/titanwave.h"

#include "defence/defencetable.h"
#include "defence/guardbattle.h"
#include "defence/ringfalls.h"
#include "defence/wallbattle.h"
#include "defence/wavebeaten.h"
#include "state/statestore.h"

namespace durnhollow {

void titanwave(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    if (s.getInt("atwar") != 1 || s.getInt("titanwhenattack") >= pass.now_minute) return;
    const wave_direction* d = find_wave_direction(s.getString("titanlocation"));
    if (d == nullptr) return;
    const std::int32_t titans = s.getInt("titancount");
    const std::int32_t guards = s.getInt(d->guards);
    const std::int32_t wall = s.getInt(d->wall);
    // One case a pass: what a battle leads to (a beaten wave, a breach) is
    // dealt with by the next pass.
    if (titans >= 1 && guards >= 1) {
        guardbattle(g, *d, pass.minutes_passed);
    } else if (titans >= 1 && wall >= 1) {
        wallbattle(g, *d, pass.minutes_passed);
    } else if (titans >= 1) {
        ringfalls(g);
    } else {
        wavebeaten(g);
    }
}

}  // namespace durnhollow
