/*
 * Parsing gathers all digits into one integer over a power of ten, without floating point, and
 * to_string() turns that back into decimal by long division.
 */
#include "app/timeserver/clock_speed.h"

namespace timeserver {

std::optional<clock_speed> clock_speed::parse(std::string_view text) {
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    // Lengths are checked before any arithmetic: ten digits cannot overflow 64 bits, and the value
    // itself is checked after the loop.
    if (whole.size() > 10 || fraction.size() > static_cast<std::size_t>(max_fraction_digits)) {
        return std::nullopt;
    }

    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    for (const char c : whole) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        numerator = numerator * 10 + (c - '0');
    }
    if (numerator > max_whole) {
        return std::nullopt;
    }
    // At most this makes 1000000000.999999999 into about 10^18, which still fits in 64 bits.
    for (const char c : fraction) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        numerator = numerator * 10 + (c - '0');
        denominator *= 10;
    }
    if (numerator == 0) {
        return std::nullopt;
    }
    // Keep the fraction small so the arithmetic downstream has room.
    while (numerator % 10 == 0 && denominator % 10 == 0) {
        // "2.50" comes here as 250/100 and leaves as 25/10.
        numerator /= 10;
        denominator /= 10;
    }
    return clock_speed(numerator, denominator);
}

std::string clock_speed::to_string() const {
    std::string text = std::to_string(numerator_ / denominator_);
    std::int64_t rest = numerator_ % denominator_;
    if (rest == 0) {
        return text;
    }
    text += '.';
    // For 5/100 the units are 10 and 1, giving "0.05"; stopping once rest is 0 leaves no trailing
    // zeros.
    for (std::int64_t unit = denominator_ / 10; unit > 0 && rest > 0; unit /= 10) {
        text += static_cast<char>('0' + rest / unit);
        rest %= unit;
    }
    return text;
}

}  // namespace timeserver
