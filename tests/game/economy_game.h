#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/fake/recording_audio.h"
#include "state/statestore.h"
#include "tests/game/running_game.h"

namespace durnhollow::testing {

// A new game past its tutorial with its clock running, open on one screen.
// No new minute has passed, so nothing is produced until the test moves the
// clock.
class economy_game : public running_game {
public:
    explicit economy_game(const std::string& screen = "Economy") : running_game({screen}) {}

    // The state of the newest sound source made under `name`.
    platform::sound_state sound(const std::string& name) const {
        platform::sound_state state = platform::sound_state::destroyed;
        bool found = false;
        for (const auto& s : game.world.audio.sources()) {
            if (s.name == name) {
                state = s.state;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no sound source " << name;
        return state;
    }
};

}  // namespace durnhollow::testing
