#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace durnhollow {

// What may stand around the digits of a whole number.
enum class number_form {
    // Decimal digits and nothing else: the lists the game writes itself.
    digits,
    // White space around the number and one leading sign allowed: what a
    // person types into a field, or a server answers.
    typed,
};

// The whole text as a decimal 32-bit signed integer. Anything else (empty
// text, other characters, a number out of range) is no number.
std::optional<std::int32_t> whole_number(std::string_view text, number_form form);

}  // namespace durnhollow
