#include "defence/wavebeaten.h"

#include <string>

#include "defence/defencetable.h"
#include "defence/newwave.h"
#include "feedback/Toast.h"
#include "state/statestore.h"

namespace durnhollow {

void wavebeaten(game& g) {
    statestore& s = g.store;
    const std::int32_t draw = g.os.random.range(1, prize_draw_most);
    const std::int32_t day = s.getInt("day");
    if (draw <= prize_draw_wins && day >= prize_first_day) {
        // Wide, then saturated into the key: a very late day must not pay a
        // negative prize.
        const std::int64_t prize = static_cast<std::int64_t>(day) * prisms_per_day;
        s.addInt("prism", prize);
        toast(g, std::string(prize_before) + std::to_string(prize) + std::string(prize_after), 1.0f);
    }
    newwave(g);
}

}  // namespace durnhollow
