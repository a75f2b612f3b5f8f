#pragma once
#include <functional>

#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The panel "While you were away", above the screen's own widgets and clear
// of its toasts (which stand lower on every screen), the resource bar, the
// screens' way back beneath it and the tab bar. `opens_by_itself` on the screens with the clock; the journal opens
// it on demand and hears when it opens or closes.
void add_away_panel(engine::screen& screen, game& g, bool opens_by_itself,
                    std::function<void(bool open)> on_open = nullptr);

}  // namespace durnhollow
