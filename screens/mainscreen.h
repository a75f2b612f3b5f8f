#pragma once
#include <span>
#include <string_view>

#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The main screen: the city map under the resource bar.
void build_main_screen(engine::screen& screen, game& g);

// The buttons under the tabs, to the other screens: closed until the
// tutorial ends.
std::span<const std::string_view> main_screen_menu_buttons();

}  // namespace durnhollow
