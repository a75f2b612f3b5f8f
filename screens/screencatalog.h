#pragma once
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "state/game.h"

namespace durnhollow {

// Every screen of the game, by the name it is loaded under.
void register_screens(engine::host& host, game& g);
// Their names, in the catalogue's order.
std::vector<std::string_view> screen_catalogue();
// The names of those that run the clock.
std::vector<std::string_view> screens_with_clock();

}  // namespace durnhollow
