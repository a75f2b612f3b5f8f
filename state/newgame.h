#pragma once
#include "platform/random_source.h"
#include "state/statestore.h"

namespace durnhollow {

// A new game is one whose food, wood, steel and day all read 0: the set-up
// writes day 1 and nothing lowers it, so a running game is never set up twice.
bool is_new_game(const statestore& store);

// Writes the starting values of every key the set-up owns, in its order,
// drawing the crate and outpost directions, the referral code and the
// event order.
void set_up_new_game(statestore& store, platform::random_source& random);

}  // namespace durnhollow
