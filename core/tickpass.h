#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/journalsink.h"

namespace durnhollow {

struct game;
class tickview;

// The minutes one full pass of the tick works on.
struct tick_pass {
    std::int32_t now_minute = 0;   // "epochminutes" at the start of the pass
    std::int32_t last_minute = 0;  // "lastepochminutes" at the start of the pass
    // now_minute - last_minute. Wide, because two 32-bit minutes can lie
    // further apart than a 32-bit count reaches.
    std::int64_t minutes_passed = 0;
    // What the screen running the pass shows; null when nothing is shown.
    tickview* view = nullptr;
    // Who hears what the steps did; null when nobody keeps a journal.
    journal_sink* journal = nullptr;

    // A stored completion minute falls due in the first pass at or past it.
    bool due(std::int32_t minute) const { return now_minute >= minute; }

    // Tells the journal, if any, what a step did at `minute`. The details
    // are only looked at, so nothing is kept when no journal listens.
    void report(std::int32_t minute, journal_kind kind) const {
        if (journal != nullptr) journal->report(minute, kind, {});
    }
    template <std::size_t N>
    [[gnu::always_inline]] void report(std::int32_t minute, journal_kind kind,
                                       const journal_detail_view (&details)[N]) const {
        static_assert(N <= journal_details::capacity, "an event keeps at most journal_details::capacity details");
        if (journal != nullptr) journal->report(minute, kind, details);
    }
};

// One step of the full pass. Each module owns the steps that complete what
// its handlers start; the tick only lists them in order.
using pass_step = void (*)(game& g, const tick_pass& pass);

}  // namespace durnhollow
