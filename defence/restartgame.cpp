/*
 * Plays the end of the game as a sequence: two messages, each followed by a wait one second longer
 * than the message's own time, and then the wipe.
 */
#include "defence/restartgame.h"

#include <string>

#include "defence/defencetable.h"
#include "defence/wipe_game.h"
#include "feedback/Toast.h"
#include "state/statestore.h"

namespace durnhollow {

engine::sequence restartgame(game& g) {
    toast(g, std::string(perished_before) + std::to_string(g.store.getInt("day")) + std::string(perished_after),
          perished_seconds);
    co_await engine::wait_seconds{perished_wait};
    toast(g, std::string(reset_text), reset_seconds);
    co_await engine::wait_seconds{reset_wait};
    wipe_game(g);
}

}  // namespace durnhollow
