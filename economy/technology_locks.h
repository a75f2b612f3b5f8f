#pragma once
#include <array>

#include "economy/technologies.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// Covers the card of a technology that cannot be started yet with a lock
// that says what is still missing, and the cards of the formations not taken
// once one is done; a done technology shows its seal. Each technology K has
// a cover `K` + "lock" holding the text `K` + "locked", and a seal `K` +
// "done"; a screen without them shows no locks or seals.
class technology_locks : public engine::component {
public:
    technology_locks(game& g, engine::screen& screen);

    void update(float seconds) override;

private:
    game& g_;
    std::array<engine::widget*, technologies.size()> covers_{};
    std::array<engine::widget*, technologies.size()> texts_{};
    std::array<engine::widget*, technologies.size()> seals_{};
};

}  // namespace durnhollow
