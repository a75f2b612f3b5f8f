#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace durnhollow {

// Reads a decimal number as the game reads the time endpoint's answer and the
// player's number fields: a decimal 32-bit signed integer, with
// white space around it and an optional leading sign allowed. Anything else
// (empty, other characters, out of range) is not a minute.
std::optional<std::int32_t> parse_time_body(std::string_view body);

}  // namespace durnhollow
