#pragma once
#include "core/tickpass.h"
#include "state/game.h"

namespace durnhollow {

// Full pass: a training run whose minute is due adds its batch.
void training_completions(game& g, const tick_pass& pass);

}  // namespace durnhollow
