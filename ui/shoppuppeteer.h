#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"
#include "state/game.h"
#include "ui/shopcatalogue.h"

namespace durnhollow {

// The prism shop: the prisms held, and the map skin's button, which is off
// while the skin is owned. A price the prisms held cannot pay is warned.
class shoppuppeteer : public engine::component {
public:
    // A buy button and the item it buys.
    struct offer {
        engine::widget* button;
        const shop_item* item;
    };

    shoppuppeteer(game& g, engine::screen& screen, std::vector<offer> offers = {});

    void update(float seconds) override;

    engine::widget* prismsheld;
    engine::widget* buyskin;

private:
    game& g_;
    std::vector<offer> offers_;
    std::string skin_offer_;                             // the skin button's caption as the screen defines it
    engine::shown_text<std::int32_t> held_{prismsheld};  // composed again only when the prisms change
};

}  // namespace durnhollow
