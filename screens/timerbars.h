#pragma once
#include <string_view>

#include "engine/geometry.h"
#include "engine/screen.h"
#include "journal/runningtimers.h"
#include "screens/layouttable.h"
#include "state/game.h"

namespace durnhollow {

// A timer's progress bar on a panel: a track named `name`, hidden until its
// timer runs, and over it the fill `name` + "fill"; under `parent` when one is named.
void add_timer_bar(layout_rows& rows, std::string_view name, engine::rect box, std::string_view parent = {});

// Feeds the bar of that name from the timer, every frame.
void attach_timer_bar(engine::screen& screen, game& g, std::string_view name, const running_timer& timer);

}  // namespace durnhollow
