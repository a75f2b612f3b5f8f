#pragma once
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The prism shop: the prisms held, and the map skin's button, which is off
// while the skin is owned.
class shoppuppeteer : public engine::component {
public:
    shoppuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    engine::widget* prismsheld;
    engine::widget* buyskin;

private:
    game& g_;
    std::string skin_offer_;  // the skin button's caption as the screen defines it
};

}  // namespace durnhollow
