#pragma once
#include <array>

#include "economy/technologies.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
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

    // What keeps a technology from being started, as read in a frame: the
    // formation already taken (its index, or -1), else its needs not met, a
    // bit each in the order of its needs.
    struct lack {
        int closed_by = -1;
        unsigned unmet = 0;
        bool operator==(const lack&) const = default;
    };

private:
    game& g_;
    std::array<engine::widget*, technologies.size()> covers_{};
    // Written only when what a technology lacks changes.
    std::array<engine::shown_text<lack>, technologies.size()> texts_{};
    std::array<engine::widget*, technologies.size()> seals_{};
};

}  // namespace durnhollow
