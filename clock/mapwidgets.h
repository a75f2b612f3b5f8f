#pragma once
#include <string>

#include "core/directions.h"

namespace durnhollow {

// The main screen's widgets of one direction, named after its key
// ("titannorth", "northpercentagetext"...): the layout makes them and the
// views look them up by these names, so the two cannot drift apart.
struct map_direction_widgets {
    std::string titan, titan_caption, titan_button;
    std::string wall, wall_plate, wall_text;
    std::string marker;  // the battle's explosion beside the wall's strength
};

inline map_direction_widgets map_widgets_of(const direction& d) {
    const std::string k(d.key);
    return {"titan" + k,           "titan" + k + "desc", "titan" + k + "button", k + "percentage",
            k + "percentageplate", k + "percentagetext", k + "explosion"};
}

}  // namespace durnhollow
