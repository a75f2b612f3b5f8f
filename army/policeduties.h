#pragma once
#include <cstdint>
#include <string_view>

#include "core/directions.h"
#include "state/storekey.h"

namespace durnhollow {

// The four duty directions as the police panel's dropdown names them.
struct police_duty {
    std::string_view option;  // matched exactly
    store_key group;
    store_key back;
};

inline constexpr auto police_duties = per_direction([](const direction& d) {
    return police_duty{d.name, store_key::composed("police", d.key), store_key::composed("police", d.key, "return")};
});

// How long police sent on duty stay away.
inline constexpr std::int32_t police_duty_minutes = 360;

// The duty whose option text is `option`; null for any other text.
inline const police_duty* find_police_duty(std::string_view option) {
    for (const police_duty& d : police_duties) {
        if (d.option == option) return &d;
    }
    return nullptr;
}

}  // namespace durnhollow
