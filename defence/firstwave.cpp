/*
 * Sets up the opening wave once: while "preparetitans" is 1 it stores size, attack minute and
 * direction, announces the wave, and then clears that flag so that later calls return at once.
 */
#include "defence/firstwave.h"

#include <string>

#include "core/saturating.h"
#include "defence/defencetable.h"
#include "feedback/localnotification.h"
#include "state/drawindex.h"
#include "state/statestore.h"

namespace durnhollow {

void firstwave(game& g) {
    statestore& s = g.store;
    if (s.getInt("preparetitans") != 1) return;
    platform::random_source& random = g.os.random;
    s.setInt("titancount", first_wave_titans);
    s.setInt("titanwhenattack",
             saturating_add(s.getInt("epochminutes"), random.range(first_wave_delay_least, first_wave_delay_most)));
    s.setString("titanlocation", std::string(wave_directions[draw_index(random, wave_directions.size())].name));
    // The wave is at most 5 minutes away, less than the usual 10-minute warning, so no delay is
    // worked out.
    sendnotification(g, std::string(wave_title), std::string(wave_text), 0);
    s.setInt("atwar", 1);
    s.setInt("preparetitans", 0);
}

}  // namespace durnhollow
