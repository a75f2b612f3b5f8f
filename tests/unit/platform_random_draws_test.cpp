// The game's draws are its own twister and uniform draw; every stored game and
// golden file was made with the standard library's mt19937 and
// uniform_int_distribution, so these hold the two to the same numbers.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "platform/fake/scripted_random.h"
#include "platform/twister_engine.h"
#include "platform/uniform_draw.h"

namespace {

using platform::draw_range;
using platform::twister_engine;

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

// Ranges of every shape: the game's small odds, one value, the whole 32 bits,
// a span just past half of them (where half the numbers are drawn again), and
// any two numbers.
rc::Gen<draw_range> any_range() {
    const auto ordered = [](std::int32_t a, std::int32_t b) { return draw_range{std::min(a, b), std::max(a, b)}; };
    return rc::gen::oneOf(
        rc::gen::map(rc::gen::inRange(1, 100),
                     [](std::int32_t n) {
                         return draw_range{1, n};
                     }),
        rc::gen::map(rc::gen::arbitrary<std::int32_t>(),
                     [](std::int32_t n) {
                         return draw_range{n, n};
                     }),
        rc::gen::just(draw_range{lowest, highest}),
        rc::gen::map(rc::gen::inRange(-3, 3),
                     [](std::int32_t n) {
                         return draw_range{n, n + (1 << 30) + (1 << 30) / 2};
                     }),
        rc::gen::map(rc::gen::pair(rc::gen::arbitrary<std::int32_t>(), rc::gen::arbitrary<std::int32_t>()),
                     [ordered](const std::pair<std::int32_t, std::int32_t>& p) { return ordered(p.first, p.second); }));
}

TEST(twister_engine, its_ten_thousandth_number_from_the_default_seed_is_the_standards) {
    twister_engine engine;
    for (int i = 1; i < 10000; ++i) engine();
    EXPECT_EQ(engine(), 4123659995u);
}

// Past several refills of the state, from any seed.
RC_GTEST_PROP(twister_engine, gives_the_standard_twisters_numbers_from_any_seed, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint32_t>();
    twister_engine ours(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < 3 * 624 + 7; ++i) RC_ASSERT(ours() == standard());
}

// A sequence that gives only zeros: the standard makes such a state nonzero.
struct zero_sequence {
    using result_type = std::uint32_t;
    template <class It>
    void generate(It first, It last) const {
        std::fill(first, last, 0u);
    }
};

RC_GTEST_PROP(twister_engine, seeded_from_a_sequence_gives_the_standard_twisters_numbers, ()) {
    const auto words = *rc::gen::container<std::vector<std::uint32_t>>(rc::gen::arbitrary<std::uint32_t>());
    std::seed_seq ours_seed(words.begin(), words.end());
    std::seed_seq standard_seed(words.begin(), words.end());
    twister_engine ours(ours_seed);
    std::mt19937 standard(standard_seed);
    for (int i = 0; i < 2 * 624 + 3; ++i) RC_ASSERT(ours() == standard());
}

TEST(twister_engine, a_sequence_of_zeros_seeds_the_same_nonzero_state_as_the_standard) {
    zero_sequence ours_seed, standard_seed;
    twister_engine ours(ours_seed);
    std::mt19937 standard(standard_seed);
    for (int i = 0; i < 2 * 624; ++i) ASSERT_EQ(ours(), standard()) << "number " << i;
}

// The same engine state, the same ranges in the same order: the same numbers,
// and the same numbers of the engine used up (the next draw agrees too).
RC_GTEST_PROP(uniform_draw, draws_as_the_standard_distribution_over_the_standard_twister, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint32_t>();
    const auto asks = *rc::gen::container<std::vector<draw_range>>(any_range());
    twister_engine ours(seed);
    std::mt19937 standard(seed);
    for (const draw_range& r : asks) {
        for (int again = 0; again < 20; ++again) {
            RC_ASSERT(platform::uniform_draw(ours, r.low, r.high) ==
                      std::uniform_int_distribution<std::int32_t>(r.low, r.high)(standard));
        }
    }
    RC_ASSERT(ours() == standard());
}

// A batch of draws is the same draws one by one, whatever a script queued
// before it: values that fit, values that do not (clamped, the first one
// told), and a script that ends partway through the batch; an empty range
// gives its low end and uses no draw.
RC_GTEST_PROP(scripted_random, a_batch_draws_as_its_ranges_asked_one_by_one, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint32_t>();
    const auto script = *rc::gen::container<std::vector<std::int32_t>>(rc::gen::inRange(-2, 12));
    const auto range_or_empty = rc::gen::oneOf(any_range(), rc::gen::map(rc::gen::inRange(-5, 5), [](std::int32_t n) {
                                                   return draw_range{n, n - 1};
                                               }));
    const auto batches = *rc::gen::container<std::vector<std::vector<draw_range>>>(
        rc::gen::container<std::vector<draw_range>>(range_or_empty));
    platform::scripted_random batched(seed);
    platform::scripted_random one_by_one(seed);
    for (const std::int32_t value : script) {
        batched.queue(value);
        one_by_one.queue(value);
    }
    for (const auto& batch : batches) {
        std::vector<std::int32_t> drawn(batch.size());
        batched.ranges(batch, drawn);
        for (std::size_t i = 0; i < batch.size(); ++i)
            RC_ASSERT(drawn[i] == one_by_one.range(batch[i].low, batch[i].high));
        RC_ASSERT(batched.queued() == one_by_one.queued());
    }
    RC_ASSERT(batched.take_error() == one_by_one.take_error());
    RC_ASSERT(batched.range(lowest, highest) == one_by_one.range(lowest, highest));
}

}  // namespace
