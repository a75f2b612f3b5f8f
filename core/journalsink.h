#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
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
    void report(std::int32_t minute, journal_kind kind, std::span<const journal_detail_view> details) {
        if (count_ == heard_.size()) make_room();
        journal_event& e = heard_[count_];
        e.minute = minute;
        e.kind = kind;
        e.details.assign(details);
        // Most steps report their minutes in order, but not every step comes
        // after the one before in time: where the minutes fall back, a new
        // run begins, and the runs are merged at the end.
        if (minute < last_minute_) note_run();
        last_minute_ = minute;
        ++count_;
    }

    // At most this many runs are told apart; past them, runs() is empty.
    static constexpr std::size_t runs_kept = 8;

protected:
    // What was reported since forget_heard(), in the order told.
    std::span<const journal_event> heard() const { return {heard_.data(), count_}; }
    // Where each run of minutes that never fall begins, the first at 0; the
    // events of a run are in order of their minutes. Empty when there were
    // more than runs_kept runs (or nothing was heard).
    std::span<const std::uint32_t> runs() const {
        if (count_ == 0 || runs_ > runs_kept) return {};
        return {run_starts_.data(), runs_};
    }
    void forget_heard() {
        count_ = 0;
        runs_ = 1;
        last_minute_ = std::numeric_limits<std::int32_t>::min();
    }

private:
    void make_room() { heard_.resize(std::max<std::size_t>(64, heard_.size() * 2)); }
    void note_run() {
        if (runs_ < runs_kept) run_starts_[runs_] = static_cast<std::uint32_t>(count_);
        if (runs_ <= runs_kept) ++runs_;
    }

    // Room for the events; only the first count_ were heard.
    std::vector<journal_event> heard_;
    std::size_t count_ = 0;
    std::array<std::uint32_t, runs_kept> run_starts_{};
    std::size_t runs_ = 1;
    std::int32_t last_minute_ = std::numeric_limits<std::int32_t>::min();
};

}  // namespace durnhollow
