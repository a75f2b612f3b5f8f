#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timeserver {

// How many served minutes pass per real minute, kept as an exact fraction
// (numerator / 10^k) so that "0.1" is a tenth and not a rounding of one.
class clock_speed {
public:
    // Speeds above this would only ever serve overflowing minutes.
    static constexpr std::int64_t max_whole = 1'000'000'000;
    static constexpr int max_fraction_digits = 9;

    // Plain positive decimals only: "1", "60", "0.5", ".25". Nothing else:
    // no sign, no exponent, no zero.
    static std::optional<clock_speed> parse(std::string_view text);
    static clock_speed real_time() { return clock_speed(1, 1); }

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }
    std::string to_string() const;

private:
    clock_speed(std::int64_t numerator, std::int64_t denominator) : numerator_(numerator), denominator_(denominator) {}

    std::int64_t numerator_;
    std::int64_t denominator_;
};

}  // namespace timeserver
