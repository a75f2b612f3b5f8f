#pragma once
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The police panel: police at home and the group on duty in each direction.
//
// Names the game has always used: policepuppeteer and the label fields below.
class policepuppeteer : public engine::component {
public:
    policepuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* policenorth;
    engine::widget* policeeast;
    engine::widget* policesouth;
    engine::widget* policewest;
    engine::widget* availablepolice;

private:
    // Our own: the amount typed, and why a press would now do nothing with it.
    engine::widget* amount_;
    engine::widget* reason_;
    game& g_;
    // Composed again only when the numbers change.
    engine::shown_text<std::int32_t> available_{availablepolice};
    std::array<engine::shown_text<std::int32_t>, 4> on_duty_{
        engine::shown_text<std::int32_t>(policenorth), engine::shown_text<std::int32_t>(policeeast),
        engine::shown_text<std::int32_t>(policesouth), engine::shown_text<std::int32_t>(policewest)};
};

}  // namespace durnhollow
