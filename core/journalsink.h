#pragma once
#include <cstdint>
#include <span>

#include "core/journalevent.h"

namespace durnhollow {

struct game;
struct tick_pass;

// Hears what the steps of a full pass do. It only listens: it writes no key
// and draws nothing, so a pass with a sink and one without leave the same store.
class journal_sink {
public:
    virtual ~journal_sink() = default;
    virtual void pass_begins(const game& g, const tick_pass& pass) = 0;
    // What a step did at `minute`; the details live only as long as the call.
    virtual void report(std::int32_t minute, journal_kind kind, std::span<const journal_detail_view> details) = 0;
    virtual void pass_ends(const game& g, const tick_pass& pass) = 0;
};

}  // namespace durnhollow
