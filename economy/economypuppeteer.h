#pragma once
#include <array>
#include <cstdint>

#include "economy/upgradetable.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The economy panel: each building's level and production, the cost and time
// of its next level, and its button's caption, rewritten every frame.
//
// Names the game has always used: economypuppeteer, its tables and the widget
// fields below.
class economypuppeteer : public engine::component {
public:
    economypuppeteer(game& g, engine::screen& screen);

    void start() override;
    void update(float seconds) override;

    // Indexed by the level an upgrade reaches; filled when the screen opens.
    std::array<std::int32_t, 7> upgradecosts{};
    std::array<std::int32_t, 7> upgradewaits{};
    std::array<std::int32_t, 7> upgradewaitsinhours{};

    engine::widget* farmsdesc;
    engine::widget* farmswoodcost;
    engine::widget* farmssteelcost;
    engine::widget* farmstimetobuild;
    engine::widget* farmsupgrade;
    engine::widget* farmsbuttontext;
    engine::widget* campsdesc;
    engine::widget* campsfoodcost;
    engine::widget* campssteelcost;
    engine::widget* campstimetobuild;
    engine::widget* campsupgrade;
    engine::widget* campsbuttontext;
    engine::widget* foundriesdesc;
    engine::widget* foundriesfoodcost;
    engine::widget* foundrieswoodcost;
    engine::widget* foundriestimetobuild;
    engine::widget* foundriesupgrade;
    engine::widget* foundriesbuttontext;

private:
    // Why a press on a building's button would now do nothing, in the order
    // of upgrade_buildings ("farmsreason"...).
    std::array<engine::widget*, upgrade_buildings.size()> reasons_{};
    game& g_;
};

}  // namespace durnhollow
