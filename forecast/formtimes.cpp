/*
 * Writes two lines of times: when an expedition would be back for the distance typed, and when
 * guards sent now would arrive. The constructor finds the widgets and keeps the return line's own
 * colour; each update compares the minute and the typed text with those last written for, and
 * rewrites both lines only when one has changed.
 */
#include "forecast/formtimes.h"

#include "army/expeditiondeparture.h"
#include "army/traveltable.h"
#include "core/fieldnumber.h"
#include "forecast/forecasttext.h"
#include "forecast/localoffset.h"
#include "state/statestore.h"

namespace durnhollow {

formtimes::formtimes(game& g, engine::screen& screen, engine::color warning)
    : g_(g),
      distance_(screen.find("scoutinglegiondistance")),
      expedition_back_(screen.find("expeditionback")),
      guards_arrive_(screen.find("guardarrival")),
      warning_(warning) {
    // Kept before an update can put the warning colour there, so that a shorter distance can
    // restore it.
    if (expedition_back_ != nullptr) usual_ = expedition_back_->style().text_color;
}

void formtimes::update(float) {
    const statestore& s = g_.store;
    const std::int32_t now = s.getInt("epochminutes");
    const std::string typed = distance_ != nullptr ? distance_->text() : std::string();
    // The kept minute starts empty, so the first update always writes.
    if (minute_ == now && typed == distance_text_) return;
    minute_ = now;
    distance_text_ = typed;
    const std::int64_t offset = local_offset_minutes(g_);
    if (expedition_back_ != nullptr && distance_ != nullptr) {
        const std::optional<std::int32_t> distance = field_number(distance_);
        const std::optional<std::int32_t> back =
            distance && *distance >= 1 ? expedition_back(now, *distance) : std::nullopt;
        if (back) {
            engine::write(expedition_back_,
                          "back on " + day_and_clock_words(*back, offset, now) + ", " + time_left_words(*back, now));
            // Exactly 43200 minutes away keeps the usual colour; 43201 takes the warning.
            expedition_back_->style().text_color =
                static_cast<std::int64_t>(*back) - now > far_minutes ? warning_ : usual_;
        } else {
            engine::write(expedition_back_, "");
        }
    }
    const std::int64_t arrival = static_cast<std::int64_t>(now) + travel_time(s);
    engine::write(guards_arrive_, "arrive at " + clock_words(arrival, offset) + ", " + time_left_words(arrival, now));
}

}  // namespace durnhollow
