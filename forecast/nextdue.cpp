#include "forecast/nextdue.h"

#include <string>

#include "forecast/forecasttext.h"
#include "forecast/localoffset.h"
#include "forecast/schedule.h"
#include "state/statestore.h"

namespace durnhollow {

nextdue::nextdue(game& g, engine::screen& screen, std::int32_t open_from) : g_(g), open_from_(open_from) {
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i] = screen.find(forecast_widgets::next(i));
}

void nextdue::start() {
    // The city's screen opens before any other that shows a time of day:
    // the offset is read here, once an hour, not where the player goes next.
    local_offset_minutes(g_);
}

void nextdue::update(float) {
    const statestore& s = g_.store;
    if (written_ && s.accesses().writes == writes_ && s.getInt("epochminutes") == minute_) return;
    writes_ = s.accesses().writes;
    minute_ = s.getInt("epochminutes");
    const bool open = s.getInt("tutorialstep") >= open_from_;
    const std::int32_t now = s.getInt("epochminutes");
    const std::vector<due_item> due = open ? scheduled(s) : std::vector<due_item>{};
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines_.size() && i < due.size(); ++i) texts.push_back(short_due_line(due[i], now));
    // A pass run or the tutorial's end can change the lines: written when they differ.
    if (written_ && texts == shown_) return;
    written_ = true;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        engine::show(lines_[i], i < texts.size());
        if (i < texts.size()) engine::write(lines_[i], texts[i]);
    }
    shown_ = std::move(texts);
}

}  // namespace durnhollow
