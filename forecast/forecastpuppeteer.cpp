/*
 * Fills the forecast screen's rows from the schedule and the store projection. The constructor
 * looks the widgets up once, and update() compares the game's minute with the last one shown,
 * calling refresh() only when they differ.
 */
#include "forecast/forecastpuppeteer.h"

#include <string>

#include "forecast/forecasttext.h"
#include "forecast/localoffset.h"
#include "forecast/schedule.h"
#include "state/statestore.h"

namespace durnhollow {

forecastpuppeteer::forecastpuppeteer(game& g, engine::screen& screen) : g_(g) {
    for (std::size_t i = 0; i < what_.size(); ++i) {
        what_[i] = screen.find(forecast_widgets::due_what(i));
        when_[i] = screen.find(forecast_widgets::due_when(i));
    }
    more_ = screen.find(forecast_widgets::due_more);
    for (std::size_t i = 0; i < stores_.size(); ++i) {
        stores_[i] = screen.find(forecast_widgets::stores(i));
        affordable_[i] = screen.find(forecast_widgets::affordable(i));
    }
}

void forecastpuppeteer::update(float) {
    const std::int32_t now = g_.store.getInt("epochminutes");
    // The remembered minute starts out empty, so the first update writes the screen whatever the
    // minute is, even 0.
    if (shown_minute_ == now) return;
    shown_minute_ = now;
    refresh();
}

void forecastpuppeteer::refresh() {
    const std::int32_t now = g_.store.getInt("epochminutes");
    const std::int64_t offset = local_offset_minutes(g_);
    const std::vector<due_item> due = scheduled(g_.store);
    for (std::size_t i = 0; i < what_.size(); ++i) {
        const bool shown = i < due.size();
        engine::show(what_[i], shown);
        engine::show(when_[i], shown);
        // Rows past the end of the schedule are only hidden; going on would index beyond `due`.
        if (!shown) continue;
        engine::write(what_[i], due_caption(due[i]));
        // The escaped bytes are a middle dot in UTF-8.
        engine::write(when_[i], day_and_clock_words(due[i].minute, offset, now) + " \xC2\xB7 " +
                                    time_left_words(due[i].minute, now));
    }
    // The line is written in all three cases, so an earlier text does not linger: with three items
    // more than rows it reads "and 3 more later", and when all fit it is cleared.
    if (due.empty())
        engine::write(more_, "Nothing is under way");
    else if (due.size() > what_.size())
        engine::write(more_, "and " + std::to_string(due.size() - what_.size()) + " more later");
    else
        engine::write(more_, "");

    const std::vector<projected_stores> projection = project_stores(g_);
    // Bounded by both sizes, as the projection is a vector and the widgets a fixed array.
    for (std::size_t i = 0; i < projection.size() && i < stores_.size(); ++i) {
        const projected_stores& p = projection[i];
        engine::write(stores_[i], "In " + std::to_string(p.hours) + (p.hours == 1 ? " hour: " : " hours: ") +
                                      std::to_string(p.food) + " food \xC2\xB7 " + std::to_string(p.wood) +
                                      " wood \xC2\xB7 " + std::to_string(p.steel) + " steel");
        engine::write(affordable_[i], affordable_words(p));
    }
}

}  // namespace durnhollow
