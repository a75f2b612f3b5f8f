#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/screen.h"
#include "journal/runningtimers.h"
#include "screens/layouttable.h"
#include "state/game.h"
#include "widgets/progress_bar.h"

namespace durnhollow {

// A timer's progress bar on a panel: a track named `name`, hidden until its
// timer runs, and over it the fill `name` + "fill"; under `parent` when one is named.
void add_timer_bar(layout_rows& rows, std::string_view name, engine::rect box, std::string_view parent = {});

// The timer bars of a panel, fed in one frame step: the minute is read once
// for all of them, and each timer's keys once, in a frame after the store
// changed (the bars are worked out from the store alone).
class timer_bars : public engine::component {
public:
    timer_bars(game& g, engine::screen& screen);

    // Feeds the bar of that name from the timer.
    timer_bars& add(std::string_view name, const running_timer& timer);

    void start() override;
    void update(float seconds) override;

private:
    game& g_;
    engine::screen& screen_;
    std::vector<std::pair<progress_bar, running_timer>> bars_;
    std::optional<std::uint64_t> shown_at_;  // the store's revision the bars show
};

// The panel's bars, fed from the frame step of this point in the screen's
// order on.
timer_bars& attach_timer_bars(engine::screen& screen, game& g);

}  // namespace durnhollow
