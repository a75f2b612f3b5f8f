#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: a training run whose minute is due adds its batch of 1000.
void training_completions(game& g, const tick_pass& pass);

}  // namespace durnhollow
