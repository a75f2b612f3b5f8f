/*
 * Reads a whole text as a 32-bit signed number or gives nothing. The typed form first loses its
 * outer white space and one sign; after that both forms go through the same digit check, 64-bit
 * read and range test.
 */
#include "core/wholenumber.h"

#include <charconv>
#include <limits>

namespace durnhollow {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<std::int32_t> whole_number(std::string_view text, number_form form) {
    bool negative = false;
    if (form == number_form::typed) {
        while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
        while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
        // Only one sign is taken: "+-5" leaves "-5", which the digit check refuses.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
    }
    // A text of spaces or a lone "-" also ends up here.
    if (text.empty()) return std::nullopt;
    // from_chars alone would take "12abc" as 12, and a sign of its own.
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // The magnitude is read wide, so that "-2147483648" is still in range.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // With only digits left, this fails when the number overflows even 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t most = std::numeric_limits<std::int32_t>::max();
    // The negative side reaches one further: 2147483648 passes only after a minus.
    if (magnitude > most + (negative ? 1 : 0)) return std::nullopt;
    const auto wide = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -wide : wide);
}

}  // namespace durnhollow
