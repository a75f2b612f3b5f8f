#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/directions.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"

namespace durnhollow {

class puppeteer;

// What the main screen shows from the store every frame: the buildings of
// the age, the defended ring and the wall strengths on it, the titans of the
// wave, the daily event icon and the tutorial's skip button. Changes no key.
// The widgets are looked up once; a screen without some of them skips what
// they would show.
//
// Names the game has always used: the widget names (mapouter, northpercentagetext,
// titannorthdesc, notif, skip...).
class mainscreendisplay {
public:
    // `closed_in_tutorial`: buttons that do nothing until the tutorial ends,
    // shown as such by being not interactable; the forward base's and the
    // titans' buttons on the map are closed with them.
    mainscreendisplay(engine::screen& screen, std::span<const std::string_view> closed_in_tutorial);

    void operator()(puppeteer& view);

    struct direction {
        engine::shown_text<std::int32_t> percentagetext;  // northpercentagetext ..., from the wall's strength
        engine::widget* percentage;                       // northpercentage ...: where the label stands
        engine::widget* titan;
        engine::widget* titandesc;
        engine::widget* explosion;
        engine::shown_text<std::int32_t> titancount;  // titandesc while the wave fights
    };

private:
    engine::widget* age1;
    engine::widget* age2;
    engine::widget* forwardbase;
    engine::widget* mapouter;
    engine::widget* mapmiddle;
    engine::widget* mapinner;
    std::array<direction, durnhollow::directions.size()> directions;  // in the directions' order
    engine::widget* notif;
    engine::widget* skip;
    std::vector<engine::widget*> closed_buttons;  // closed_in_tutorial, looked up
};

}  // namespace durnhollow
