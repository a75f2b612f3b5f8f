/*
 * Empties the store for a new game, carrying a few values over in locals, and then opens the main
 * screen.
 */
#include "defence/wipe_game.h"

#include <array>
#include <string>

#include "defence/defencetable.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace durnhollow {

void wipe_game(game& g) {
    statestore& s = g.store;
    const std::int32_t prism = s.getInt("prism");
    const std::int32_t age = s.getInt("age", 1);
    std::array<bool, kept_flags.size()> held{};
    // Everything kept must be read before the deletion below. A flag with a value other than 1 is
    // not carried over.
    for (std::size_t i = 0; i < kept_flags.size(); ++i) held[i] = s.getInt(kept_flags[i]) == 1;

    s.deleteAll();
    s.setInt("prism", prism);
    for (std::size_t i = 0; i < kept_flags.size(); ++i) {
        if (held[i]) s.setInt(kept_flags[i], 1);
    }
    s.setInt("age", age);
    g.host.load_screen(std::string(screen_names::main));
}

}  // namespace durnhollow
