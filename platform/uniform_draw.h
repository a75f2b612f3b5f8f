#pragma once
#include <cstdint>

#include "platform/twister_engine.h"

namespace platform {

// A whole number from low to high, both included (low <= high), made from the
// engine's numbers as the game's draws have always been made: the way the
// standard library's uniform_int_distribution does it over a 32-bit engine
// (Lemire's multiply and shift, with the rare biased low end drawn again).
// Written out so that it does not hang on any library's version.
inline std::int32_t uniform_draw(twister_engine& engine, std::int32_t low, std::int32_t high) {
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    if (span == 0xffffffffu) return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + engine());
    const std::uint32_t count = span + 1;
    std::uint64_t product = static_cast<std::uint64_t>(engine()) * count;
    if (static_cast<std::uint32_t>(product) < count) {
        const std::uint32_t threshold = (0u - count) % count;
        while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(engine()) * count;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + static_cast<std::uint32_t>(product >> 32));
}

}  // namespace platform
