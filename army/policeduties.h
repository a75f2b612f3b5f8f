#pragma once
#include <array>
#include <string_view>

#include "state/storekey.h"

namespace durnhollow {

// The four duty directions as the police panel's dropdown names them.
struct police_duty {
    std::string_view option;  // matched exactly
    store_key group;
    store_key back;
};

inline constexpr std::array<police_duty, 4> police_duties = {{
    {"North", "policenorth", "policenorthreturn"},
    {"East", "policeeast", "policeeastreturn"},
    {"South", "policesouth", "policesouthreturn"},
    {"West", "policewest", "policewestreturn"},
}};

}  // namespace durnhollow
