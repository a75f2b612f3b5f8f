/*
 * Checks, row by row, when network answers may be left unread until the next wake. The clock
 * stands at 10.0 in each row, and a row that must not wait differs from the first, waiting row in
 * one input, so a failure points at the condition that broke.
 */
#include "app/window/answer_batching.h"

#include <gtest/gtest.h>

namespace durnhollow {
namespace {

TEST(answer_batching, an_answer_waits_only_for_a_near_wake_with_every_request_sent) {
    const std::vector<pollfd> reading = {{7, POLLIN, 0}, {8, POLLIN, 0}};
    // One socket still waiting to write is enough to refuse the wait, though the other only reads.
    const std::vector<pollfd> connecting = {{7, POLLIN, 0}, {8, POLLOUT, 0}};
    const std::vector<pollfd> none;
    struct batching_case {
        const char* what;
        bool busy;
        std::optional<double> next_due;
        long transfers_due_ms;
        const std::vector<pollfd>* sockets;
        bool waits;
    };
    // The rows around the longest wait sit 0.01 s inside it and 0.1 s beyond it, so floating-point
    // rounding cannot decide them.
    const batching_case cases[] = {
        {"the tick's second ahead, the requests out", false, 11.0, 4000, &reading, true},
        {"curl names no time of its own", false, 11.0, -1, &reading, true},
        {"due just within the longest wait", false, 9.99 + answer_batching::longest_wait_seconds, 4000, &reading, true},
        {"frames come anyway", true, 11.0, 4000, &reading, false},
        {"nothing falls due", false, std::nullopt, 4000, &reading, false},
        {"due later than the longest wait", false, 10.1 + answer_batching::longest_wait_seconds, 4000, &reading, false},
        {"an answer already in", false, 11.0, 0, &reading, false},
        {"a connection still being made", false, 11.0, 4000, &connecting, false},
        {"no socket to wait on", false, 11.0, 4000, &none, false},
        {"no sockets given", false, 11.0, 4000, nullptr, false},
    };
    for (const batching_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer_batching::answers_can_wait({10.0, c.busy, c.next_due, c.transfers_due_ms, c.sockets}),
                  c.waits);
    }
}

}  // namespace
}  // namespace durnhollow
