#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/running_game.h"

namespace durnhollow::testing {

// A running game past its tutorial, on one of the army's screens: the hidden
// crate lies east and the outpost west, no wave is on its way.
class army_game : public running_game {
public:
    // Set-up draws: crate east (2), outpost west (4), the referral, the event order.
    explicit army_game(const std::string& screen = "army") : running_game({screen, {2, 4, 50000, 1}}) {}

    void order_guards(const std::string& wall, const std::string& amount) {
        choose("guard_Dropdown", wall);
        type("stationaryguardamount", amount);
        press("reinforce");
    }
    void send_scouts(const std::string& direction, const std::string& amount, const std::string& distance) {
        choose("m_Dropdown", direction);
        type("scoutinglegionamount", amount);
        type("scoutinglegiondistance", distance);
        press("sendexpedition");
    }
};

}  // namespace durnhollow::testing
