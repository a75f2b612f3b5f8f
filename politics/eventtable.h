#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/eventdays.h"
#include "state/storekey.h"

namespace durnhollow {

// What an answer does to one counter: add to it, or set it outright.
struct event_change {
    enum class how { add, set };
    store_key key;
    how op;
    std::int32_t value;
};

// The part of an answer that happens together: changes, the stability
// gain (+20, held at 100) and a message.
struct event_outcome {
    std::span<const event_change> changes = {};
    bool stability_up = false;
    std::string_view toast = {};
    float toast_seconds = 0.0f;
};

// A draw from 1 to 99: at most lost_up_to loses.
struct event_gamble {
    std::int32_t lost_up_to;
    event_outcome lost;
    event_outcome won;
};

// An answer runs only when its counter holds enough; then it closes the
// day's event, applies its sure part, then its gamble.
struct event_answer {
    struct requirement {
        store_key key;
        std::int32_t at_least;
    };
    std::optional<requirement> needs = std::nullopt;
    event_outcome sure = {};
    std::optional<event_gamble> gamble = std::nullopt;
};

// One event: its story, the two answers' captions and what they do.
struct event_row {
    std::string_view eventdesc;
    std::string_view option1text;
    std::string_view option2text;
    event_answer one;
    event_answer two;
};

inline constexpr std::int32_t event_count = 10;
inline constexpr std::int32_t riots_event = 2;
inline constexpr std::int32_t gamble_low = 1;
inline constexpr std::int32_t gamble_high = 99;

// Event e (1 to 10) is row e - 1.
extern const std::array<event_row, event_count> event_table;

// Event e, or null for a number outside 1 to 10.
const event_row* find_event(std::int32_t e);

}  // namespace durnhollow
