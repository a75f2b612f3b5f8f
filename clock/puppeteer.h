#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <string>

#include "clock/tick.h"
#include "core/tickview.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/sequence.h"
#include "state/game.h"
#include "state/timebody.h"

namespace durnhollow {

class puppeteer;

// What a screen's layout tells its puppeteer about that screen: the opening
// differs a little from screen to screen, and the tutorial comes from above.
struct puppeteer_options {
    bool hides_pointers_and_notification = false;  // the main screen
    bool hides_first_pointer = false;              // the economy screen
    bool steps_tutorial_back = false;              // the decisions screen
    // The tutorial sequence; a screen without one does not carry it on.
    std::function<engine::sequence(puppeteer&)> tutorial = nullptr;
    // What the screen shows from the store every frame (the main screen's
    // map, walls and titans); none: only the resource bar, kept by the tick.
    std::function<void(puppeteer&)> display = nullptr;
};

// The main controller of every screen that shows the resource bar or carries
// the tutorial on: it starts the clock when the screen opens and keeps the
// resource bar and the date up to date. Its widgets are looked up by name;
// a screen without some of them simply skips what they would show.
//
// Names the game has always used: puppeteer, GetRequest, onCoroutine,
// continueCoroutine and the widget fields (loading, Date, foodcounter...).
class puppeteer : public engine::component, public tickview {
public:
    puppeteer(game& g, engine::screen& screen, puppeteer_options options = {});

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
    void start_tutorial();

    game& g_;
    engine::screen& screen_;
    puppeteer_options options_;
    tick tick_;
    // The kinds of refused time answers already logged since the last taken one.
    std::bitset<time_answer_fault_count> refusals_logged_;
};

}  // namespace durnhollow
