#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "state/keyschema.h"

namespace durnhollow {

// The three keys of a technology: researched, started, completion minute.
struct technology_keys {
    std::string_view done;
    std::string_view started;
    std::string_view minute;
};

namespace detail {

inline constexpr std::string_view research_minute_suffix = "researchtime";

constexpr bool is_research_minute(std::string_view name) {
    return name.size() > research_minute_suffix.size() && name.ends_with(research_minute_suffix);
}

constexpr std::size_t count_technologies() {
    std::size_t n = 0;
    for (const key_info& k : key_table) n += is_research_minute(k.name) ? 1 : 0;
    return n;
}

}  // namespace detail

// Every technology, in the order of the key table (the research order of the
// tick), derived from its completion-minute key: "gascylindersresearchtime"
// names "gascylinders", "gascylindersresearch" and itself, so the three are
// prefixes of one literal and the list can be made at compile time.
inline constexpr auto technologies = [] {
    std::array<technology_keys, detail::count_technologies()> out{};
    std::size_t i = 0;
    for (const key_info& k : key_table) {
        if (!detail::is_research_minute(k.name)) continue;
        const std::string_view minute = k.name;
        out[i++] = {minute.substr(0, minute.size() - detail::research_minute_suffix.size()),
                    minute.substr(0, minute.size() - 4), minute};
    }
    return out;
}();

}  // namespace durnhollow
