/*
 * Lays out a hidden track with its fill for each timer, then shows the running ones from the
 * store. The fill is found by the track's name plus "fill", so the rows must be built into the
 * screen before add() looks them up. While the store's revision stands still, a frame costs one
 * comparison.
 */
#include "screens/timerbars.h"

#include <cstdint>
#include <optional>
#include <string>

#include "state/statestore.h"
#include "widgets/colours.h"

namespace durnhollow {

void add_timer_bar(layout_rows& rows, std::string_view name, engine::rect box, std::string_view parent) {
    rows.add(plate(name, box, palette::bar_track).hidden().under(parent));
    rows.add(plate(rows.own(std::string(name) + "fill"), box, palette::bar_fill).under(name));
}

timer_bars::timer_bars(game& g, engine::screen& screen) : g_(g), screen_(screen) {}

timer_bars& timer_bars::add(std::string_view name, const running_timer& timer) {
    const std::string track(name);
    bars_.emplace_back(progress_bar(screen_.need(track), screen_.need(track + "fill")), timer);
    // Forgets the revision, so a bar added later is drawn even if the store has not changed.
    shown_at_.reset();
    return *this;
}

void timer_bars::start() {
    shown_at_.reset();
    update(0.0f);
}

void timer_bars::update(float /*seconds*/) {
    const statestore& s = g_.store;
    if (shown_at_ == s.revision()) return;
    shown_at_ = s.revision();
    std::optional<std::int32_t> now;
    for (auto& [bar, timer] : bars_) {
        if (!timer.runs(s)) {
            bar.show(std::nullopt);
            continue;
        }
        // Read at the first running timer, and not at all when none runs.
        if (!now) now = s.getInt("epochminutes");
        bar.show(running_timer_share(s, timer, *now));
    }
}

timer_bars& attach_timer_bars(engine::screen& screen, game& g) {
    return screen.attach<timer_bars>(g, screen);
}

}  // namespace durnhollow
