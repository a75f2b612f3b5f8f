#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/dueitem.h"
#include "forecast/storeprojection.h"

namespace durnhollow {

// `MINUTE KIND DETAILS`, details as `key=value` pairs like the journal's.
std::string due_line(const due_item& item);
// The driver's account: `due: ...` lines, then `stores: HOURS food=N wood=N steel=N`.
std::string forecast_lines(const std::vector<due_item>& due, const std::vector<projected_stores>& stores);

// What the item is, in a few words ("Food farms reach level 3").
std::string due_caption(const due_item& item);
// What becomes affordable by the projection's hour, in a line.
std::string affordable_words(const projected_stores& p);
// One short line for the main screen: "3 h 5 min · Food farms reach level 2".
std::string short_due_line(const due_item& item, std::int64_t now);

// "2 days 3 hours", "3 hours 5 minutes", "12 minutes": the two largest units.
std::string duration_words(std::int64_t minutes);
// "in 2 days 3 hours", or "now" once due.
std::string time_left_words(std::int64_t minute, std::int64_t now);
// The time of day "14:20", and the day with it "27 December at 14:20", of a
// game minute shifted by the player's offset from UTC. The day names its year
// ("8 July 3927 at 09:00") when that is not the year of `now`.
std::string clock_words(std::int64_t minute, std::int64_t offset_minutes);
std::string day_and_clock_words(std::int64_t minute, std::int64_t offset_minutes, std::int64_t now);

}  // namespace durnhollow
