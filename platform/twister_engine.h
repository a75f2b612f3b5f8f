#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace platform {

// The 32-bit Mersenne twister, number for number the standard's mt19937 (its
// 10000th number from the default seed is 4123659995), kept here so that a
// draw inlines into the loop that makes it and the state is refilled and
// tempered in blocks the compiler can vectorise. Every game's draws come from it, so the
// sequence must never change.
class twister_engine {
public:
    using result_type = std::uint32_t;
    static constexpr std::size_t state_size = 624;

    explicit twister_engine(std::uint32_t seed = default_seed) {
        state_[0] = seed;
        for (std::uint32_t i = 1; i < state_size; ++i)
            state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }

    // Seeded as the standard seeds from a seed sequence: one 32-bit word a
    // state word, and a state of all zeros (in its 19937 bits that count)
    // made nonzero.
    template <class SeedSequence>
    explicit twister_engine(SeedSequence& sequence) {
        sequence.generate(state_.begin(), state_.end());
        bool zero = (state_[0] & upper_mask) == 0;
        for (std::size_t i = 1; zero && i < state_size; ++i) zero = state_[i] == 0;
        if (zero) state_[0] = 0x80000000u;
    }

    static constexpr std::uint32_t default_seed = 5489u;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<std::uint32_t>::max(); }

    result_type operator()() {
        if (next_ >= state_size) refill();
        return tempered_[next_++];
    }

private:
    static constexpr std::size_t shift = 397;
    static constexpr std::uint32_t upper_mask = 0x80000000u;
    static constexpr std::uint32_t lower_mask = 0x7fffffffu;
    static constexpr std::uint32_t twist = 0x9908b0dfu;

    static std::uint32_t tempered(std::uint32_t z) {
        z ^= z >> 11;
        z ^= (z << 7) & 0x9d2c5680u;
        z ^= (z << 15) & 0xefc60000u;
        return z ^ (z >> 18);
    }

    static std::uint32_t mixed(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & upper_mask) | (lower & lower_mask);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & twist);
    }

    // The whole state at once, in the standard's order. Each word depends
    // only on words 1 and 397 (or 227 back) away, so blocks of 8 words carry
    // no dependence within them; the loops run whole blocks with fixed
    // counts so that the compiler vectorises them without runtime checks.
    [[gnu::noinline]] void refill() {
        constexpr std::size_t first = state_size - shift;  // 227 words read ahead
        constexpr std::size_t block = 8;
        std::size_t k = 0;
        for (; k + block <= first; k += block) {
            for (std::size_t j = 0; j < block; ++j)
                state_[k + j] = mixed(state_[k + j], state_[k + j + 1], state_[k + j + shift]);
        }
        for (; k < first; ++k) state_[k] = mixed(state_[k], state_[k + 1], state_[k + shift]);
        for (; k + block <= state_size - 1; k += block) {
            for (std::size_t j = 0; j < block; ++j)
                state_[k + j] = mixed(state_[k + j], state_[k + j + 1], state_[k + j - first]);
        }
        for (; k < state_size - 1; ++k) state_[k] = mixed(state_[k], state_[k + 1], state_[k - first]);
        state_[state_size - 1] = mixed(state_[state_size - 1], state_[0], state_[shift - 1]);
        // The numbers given out, tempered all at once rather than one a draw.
        for (std::size_t i = 0; i < state_size; ++i) tempered_[i] = tempered(state_[i]);
        next_ = 0;
    }

    std::array<std::uint32_t, state_size> state_{};
    std::array<std::uint32_t, state_size> tempered_{};
    std::size_t next_ = state_size;
};

}  // namespace platform
