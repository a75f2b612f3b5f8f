#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The journal: every event kept, by day, newest first; the last away report
// on demand; back to the map.
void build_journal_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
