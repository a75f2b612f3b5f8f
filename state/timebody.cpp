#include "state/timebody.h"

#include <charconv>

namespace durnhollow {

namespace {
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::optional<std::int32_t> parse_time_body(std::string_view body) {
    while (!body.empty() && is_space(body.front())) body.remove_prefix(1);
    while (!body.empty() && is_space(body.back())) body.remove_suffix(1);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    for (const char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Parse the magnitude wide, so that "-2147483648" is still in range.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    if (negative) {
        if (magnitude > 2147483648ULL) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > 2147483647ULL) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

}  // namespace durnhollow

namespace durnhollow {

time_answer read_time_answer(std::string_view body) {
    const std::optional<std::int32_t> minute = parse_time_body(body);
    if (!minute) return {std::nullopt, time_answer_fault::not_a_number};
    if (*minute < first_plausible_minute || *minute >= end_of_plausible_minutes) {
        return {std::nullopt, time_answer_fault::implausible_minute};
    }
    return {minute, time_answer_fault::none};
}

std::string_view time_answer_fault_text(time_answer_fault fault) {
    switch (fault) {
        case time_answer_fault::none: return "";
        case time_answer_fault::not_a_number: return "the answer is not a minute count";
        case time_answer_fault::implausible_minute: return "the answer is not a minute between 2020 and 2200";
        case time_answer_fault::incomplete_body: return "the answer's body is cut short or longer than announced";
    }
    return "";
}

}  // namespace durnhollow
