#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "state/statestore.h"
#include "tests/game/running_game.h"

namespace durnhollow::testing {

// A game past its tutorial on its third day, open on the decisions screen.
// No wave is coming and the clock stands, so nothing but the button pressed
// changes a key; other screens run the tick when a test moves the clock.
class decisions_game : public running_game {
public:
    static constexpr std::int32_t day = 3;

    using key_values = std::initializer_list<std::pair<const char*, std::int32_t>>;

    // `given` is written before the screen opens, so its first frame sees it.
    explicit decisions_game(key_values given = {}) : running_game({"decisions", {}, with_day(given)}) {}

    void set(key_values values) {
        for (const auto& [key, value] : values) store().setInt(std::string(key), value);
    }

    // Presses like a player, then lets a frame pass.
    void press(const std::string& button) {
        running_game::press(button);
        game.frames(1);
    }
    // Calls a handler action as a button bound to it would, pressable or not.
    void call(const std::string& action, const std::string& argument) {
        ASSERT_TRUE(game.screen().call("decisionbuttonhandler." + action, argument)) << action;
    }

private:
    static std::vector<std::pair<std::string, std::int32_t>> with_day(key_values given) {
        std::vector<std::pair<std::string, std::int32_t>> all = {{"day", day}};
        for (const auto& [key, value] : given) all.emplace_back(key, value);
        return all;
    }
};

}  // namespace durnhollow::testing
