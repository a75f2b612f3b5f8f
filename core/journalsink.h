#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "core/journalevent.h"

namespace durnhollow {

struct game;
struct tick_pass;

// Hears what the steps of a full pass do. It only listens: it writes no key
// and draws nothing, so a pass with a sink and one without leave the same store.
//
// A report is kept here as it comes, with no virtual call: some fifty of them
// come in a one-minute pass, and each is a copy into a buffer that is reused
// pass after pass. The sink sees them all at the pass's end.
class journal_sink {
public:
    virtual ~journal_sink() = default;
    virtual void pass_begins(const game& g, const tick_pass& pass) = 0;
    virtual void pass_ends(const game& g, const tick_pass& pass) = 0;

    // What a step did at `minute`. The details are copied; a name given as
    // a std::string is made lasting, so the caller's may go at once.
    // Always inlined, detail by detail: each detail is then built straight
    // into the event, its form known where it is made.
    template <std::size_t N>
    [[gnu::always_inline]] void report(std::int32_t minute, journal_kind kind,
                                       const journal_detail_view (&details)[N]) {
        next_event(minute, kind).details.assign(details);
        heard_one(minute);
    }
    void report(std::int32_t minute, journal_kind kind, std::span<const journal_detail_view> details) {
        next_event(minute, kind).details.assign(details);
        heard_one(minute);
    }

protected:
    // What was reported since forget_heard(), in the order told.
    std::span<const journal_event> heard() const { return {heard_.data(), count_}; }
    // How many of the first events heard are in order of their minutes.
    std::size_t heard_in_order() const { return in_order_; }
    void forget_heard() {
        count_ = 0;
        in_order_ = 0;
        last_minute_ = std::numeric_limits<std::int32_t>::min();
    }

private:
    [[gnu::always_inline]] journal_event& next_event(std::int32_t minute, journal_kind kind) {
        if (count_ == room_) make_room();
        journal_event& e = heard_[count_];
        e.minute = minute;
        e.kind = kind;
        return e;
    }
    [[gnu::always_inline]] void heard_one(std::int32_t minute) {
        // Most steps report their minutes in order, but not every step comes
        // after the one before in time: only the events after the first that
        // fell back need finding a place at the end.
        if (in_order_ == count_ && minute >= last_minute_) {
            ++in_order_;
            last_minute_ = minute;
        }
        ++count_;
    }
    [[gnu::noinline, gnu::cold]] void make_room() {
        heard_.resize(std::max<std::size_t>(64, heard_.size() * 2));
        room_ = heard_.size();
    }

    // Room for the events; only the first count_ were heard.
    std::vector<journal_event> heard_;
    std::size_t room_ = 0;  // heard_.size()
    std::size_t count_ = 0;
    std::size_t in_order_ = 0;
    std::int32_t last_minute_ = std::numeric_limits<std::int32_t>::min();
};

}  // namespace durnhollow
