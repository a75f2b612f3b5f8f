#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/statestore.h"
#include "tests/game/running_game.h"

namespace durnhollow::testing {

// A new game past its tutorial with its clock running, open on the
// technology screen. No new minute has passed yet.
class technology_game : public running_game {
public:
    technology_game() : running_game({"technology"}) {}

    // What the research button of `key` calls, wherever the row stands.
    // Pressed between frames: a frame of its own, ending with the commit.
    void research(const std::string& key) {
        game.screen().call("technologybuttonhandler.research", key);
        game.runtime->commit();
    }
};

}  // namespace durnhollow::testing
