/*
 * Tells an empty store from a running game by four integer keys, and fills an empty one by walking
 * the key table once, each row's setup choosing what is written.
 */
#include "state/newgame.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "core/directions.h"
#include "state/drawindex.h"
#include "state/keyschema.h"

namespace durnhollow {

bool is_new_game(const statestore& store) {
    return store.getInt("food") == 0 && store.getInt("wood") == 0 && store.getInt("steel") == 0 &&
           store.getInt("day") == 0;
}

void set_up_new_game(statestore& store, platform::random_source& random) {
    std::size_t order = 0;  // drawn when the first event day is reached (1 to 8)
    for (const key_info& key : key_schema()) {
        switch (key.setup) {
            case new_game_value::absent: break;
            case new_game_value::fixed:
                if (key.kind == key_kind::text) {
                    store.setString(key.name, std::string(key.text));
                } else {
                    store.setInt(key.name, key.number);
                }
                break;
            case new_game_value::random_direction:
                store.setString(key.name, std::string(directions[draw_index(random, directions.size())].name));
                break;
            case new_game_value::random_referral: store.setInt(key.name, random.range(10010, 99997)); break;
            case new_game_value::event_order:
                // Zero means not drawn yet, hence the + 1. The ten event rows then share one
                // order; a draw per row could repeat an event and leave out another.
                if (order == 0) order = draw_index(random, std::size(event_orders)) + 1;
                // With order 3, eventday2 reads event_orders[2][1] and gets event 2.
                store.setInt(key.name, event_orders[order - 1][key.number - 1]);
                break;
        }
    }
}

}  // namespace durnhollow
