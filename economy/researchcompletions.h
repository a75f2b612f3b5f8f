#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: a technology whose research minute is due is researched (its
// started flag stays set).
void research_completions(game& g, const tick_pass& pass);

}  // namespace durnhollow
