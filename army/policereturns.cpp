#include "army/policereturns.h"

#include <array>

#include "state/statestore.h"

namespace durnhollow {

namespace {

struct duty_keys {
    store_key count;
    store_key minute;
};

constexpr std::array<duty_keys, 4> duties = {{
    {"policenorth", "policenorthreturn"},
    {"policeeast", "policeeastreturn"},
    {"policesouth", "policesouthreturn"},
    {"policewest", "policewestreturn"},
}};

}  // namespace

void police_returns(game& g, const tick_pass& pass) {
    statestore& s = g.store;
    for (const auto& [count, minute] : duties) {
        const std::int32_t on_duty = s.getInt(count);
        if (on_duty > 0 && pass.due(s.getInt(minute))) {
            s.addInt("militarypolice", on_duty);
            s.setInt(count, 0);
        }
    }
}

}  // namespace durnhollow
