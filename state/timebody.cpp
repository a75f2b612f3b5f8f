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
