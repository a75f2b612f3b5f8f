#pragma once
#include <array>

#include "state/storekey.h"

namespace durnhollow {

// The keys of the three expedition slots, in the order the returns take them.
struct expedition_slot {
    store_key out;
    store_key back;
    store_key gunpowder;
    store_key prisms;
    store_key survivers;
};

inline constexpr std::array<expedition_slot, 3> expedition_slots = {{
    {"expedition1", "expedition1return", "expedition1gunpowder", "expedition1prisms", "expedition1survivers"},
    {"expedition2", "expedition2return", "expedition2gunpowder", "expedition2prisms", "expedition2survivers"},
    {"expedition3", "expedition3return", "expedition3gunpowder", "expedition3prisms", "expedition3survivers"},
}};

}  // namespace durnhollow
