#pragma once
#include <array>
#include <string>

#include "clock/tick.h"
#include "clock/tickview.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/sequence.h"
#include "state/game.h"

namespace durnhollow {

// The main controller of every screen that shows the resource bar or carries
// the tutorial on: it starts the clock when the screen opens and keeps the
// resource bar and the date up to date. Its widgets are looked up by name;
// a screen without some of them simply skips what they would show.
class puppeteer : public engine::component, public tickview {
public:
    puppeteer(game& g, engine::screen& screen);

    void start() override;
    void update(float seconds) override;

    // One time fetch: stores the fetched minute or shows the loading image.
    engine::sequence GetRequest(std::string uri);
    // The tick loop: a tick body once a second for as long as the screen is open.
    engine::sequence onCoroutine();

    // tickview
    void show_date(std::int32_t epochminutes) override;
    void refresh_counters() override;
    void refresh_stability() override;

    engine::screen& screen() { return screen_; }
    game& context() { return g_; }

    // Widgets (null when the screen has none of that name).
    engine::widget* loading;
    engine::widget* Date;
    engine::widget* foodcounter;
    engine::widget* woodcounter;
    engine::widget* steelcounter;
    engine::widget* prismcounter;
    engine::widget* manpowercounter;
    engine::widget* stabilitycounter;
    engine::widget* daycounter;
    std::array<engine::widget*, 4> titans;      // titannorth, titaneast, titansouth, titanwest
    std::array<engine::widget*, 4> explosions;  // northexplosion ... westexplosion
    std::array<engine::widget*, 4> arrows;      // arrow1 ... arrow4
    engine::widget* notification;
    engine::widget* mapskin;
    engine::widget* mapskinbottom;

    bool continueCoroutine = true;

private:
    game& g_;
    engine::screen& screen_;
    tick tick_;
};

}  // namespace durnhollow
