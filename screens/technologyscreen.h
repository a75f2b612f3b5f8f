#pragma once
#include "engine/screen.h"
#include "state/game.h"

namespace durnhollow {

// The technologies: a row of cards, two to a page, each with its name, what
// it does, its cost, time and prerequisites, its state and its research
// button; a locked card says what it still needs.
void build_technology_screen(engine::screen& screen, game& g);

}  // namespace durnhollow
