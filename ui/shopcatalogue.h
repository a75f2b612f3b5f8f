#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// One item of the prism shop: what its button passes, its price, and the key
// it adds to (a resource) or sets to 1 (the map skin).
struct shop_item {
    std::string_view item;
    std::int32_t price;
    store_key key;
    std::int32_t amount;
    bool owned_once;  // an item one owns, not a stock one adds to
};

inline constexpr std::array<shop_item, 4> shop_catalogue = {{
    {"food", 100, "food", 10000, false},
    {"wood", 100, "wood", 10000, false},
    {"steel", 100, "steel", 10000, false},
    {"christmasmap2020", 400, "christmasmap2020", 1, true},
}};

// The prisms an advert watched to its end pays.
inline constexpr std::int32_t advert_reward = 5;

}  // namespace durnhollow
