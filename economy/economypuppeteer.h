#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "economy/upgradetable.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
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
    // Each building's labels, composed again only when what they show changes:
    // the level and production, the next level's cost (none past the last),
    // its time, and the button's caption (Upgrade, a run's end and the
    // minute, or past the last level).
    std::array<engine::shown_text<std::int32_t, std::string>, upgrade_buildings.size()> desc_{};
    std::array<engine::shown_text<std::optional<std::int32_t>>, upgrade_buildings.size()> first_cost_{};
    std::array<engine::shown_text<std::optional<std::int32_t>>, upgrade_buildings.size()> second_cost_{};
    std::array<engine::shown_text<std::optional<std::int32_t>>, upgrade_buildings.size()> time_{};
    enum class caption_kind { upgrade, running, maxed };
    std::array<engine::shown_text<caption_kind, std::int32_t, std::int32_t>, upgrade_buildings.size()> caption_{};
    game& g_;
};

}  // namespace durnhollow
