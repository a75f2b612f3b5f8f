/*
 * Replaces the current wave with the next one: size, attack minute and direction are drawn and
 * stored, and the warning is sent with a delay.
 */
#include "defence/newwave.h"

#include <string>

#include "core/saturating.h"
#include "defence/defencetable.h"
#include "feedback/localnotification.h"
#include "state/drawindex.h"
#include "state/statestore.h"

namespace durnhollow {

void newwave(game& g) {
    statestore& s = g.store;
    platform::random_source& random = g.os.random;
    s.setInt("atwar", 0);
    // On day 2 a draw of 150 to 249 gives 300 to 498 titans.
    const std::int64_t titans =
        saturating_multiply(random.range(titans_per_day_least, titans_per_day_most), s.getInt("day"));
    s.setInt("titancount", saturate(titans));
    const std::int32_t w = random.range(wave_delay_least, wave_delay_most);
    s.setInt("titanwhenattack", saturating_add(s.getInt("epochminutes"), w));
    s.setString("titanlocation", std::string(wave_directions[draw_index(random, wave_directions.size())].name));
    // The same draw sets attack and warning: 360 minutes to the attack means a delay of 350.
    sendnotification(g, std::string(wave_title), std::string(wave_text), w - warning_minutes);
    s.setInt("atwar", 1);
}

}  // namespace durnhollow
