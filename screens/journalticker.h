#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The main screen's Journal button, just above the tab bar on the right,
// with the count of news, and the news ticker at the top of the map, under
// the next three due and left of the tutorial's skip button. Under the screen's panels and covers.
void add_journal_ticker(engine::screen& screen, game& g);

}  // namespace durnhollow
