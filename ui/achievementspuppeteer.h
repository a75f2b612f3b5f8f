#pragma once
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// The achievements screen: the game's statistics, the four achievements and
// the referral link. Unlike the other views it also awards: an achievement
// whose condition holds while this screen is open pays its prisms, once.
//
// Names the game has always used: achievementspuppeteer and the widget fields
// below (achievement1 to achievement4 and their desc labels are kept in
// arrays, in that order).
class achievementspuppeteer : public engine::component {
public:
    achievementspuppeteer(game& g, engine::screen& screen);

    void start() override;
    void update(float seconds) override;

    // The store page link with the player's referral number.
    static std::string referral_link(const game& g);

    engine::widget* totaltitanskilled;
    engine::widget* daystat;
    engine::widget* highestage;
    engine::widget* totalexpeditions;
    std::array<engine::widget*, 4> achievement;
    std::array<engine::widget*, 4> achievementdesc;
    engine::widget* referral;

private:
    game& g_;
    // The descriptions as the screen defines them, shown until awarded.
    std::array<std::string, 4> descriptions_;
};

}  // namespace durnhollow
