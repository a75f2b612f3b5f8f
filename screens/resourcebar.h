#pragma once
#include "engine/screen.h"

namespace durnhollow {

// The resource bar across the top of the screens that show it: food, wood,
// steel and prisms, then manpower, stability and the day, and the clock.
void add_resource_bar(engine::screen& screen);

// The bar's backing plate, spanning the whole bar: what must stay readable
// when something is drawn over the top of the screen.
inline constexpr const char* resource_bar_plate = "resourcebar";

}  // namespace durnhollow
