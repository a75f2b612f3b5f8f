#pragma once
#include <array>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// Covers the card of a technology that cannot be started yet with a lock
// that says what is still missing, and the cards of the formations not taken
// once one is done. Each technology K has a cover `K` + "lock" holding the
// text `K` + "locked"; a screen without them shows no locks.
class technology_locks : public engine::component {
public:
    technology_locks(game& g, engine::screen& screen);

    void update(float seconds) override;

private:
    game& g_;
    std::array<engine::widget*, 25> covers_{};
    std::array<engine::widget*, 25> texts_{};
};

}  // namespace durnhollow
