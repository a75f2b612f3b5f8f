#pragma once
#include <poll.h>

#include <optional>
#include <vector>

namespace durnhollow {

// Whether an idle loop may leave the time server's answer in its socket until
// the wake it has anyway. The tick asks for the time and then waits its
// second; the answer comes a moment after the request, and reading it then
// costs the window's thread a wake of its own, every second. Read instead at
// the tick's wake, it reaches the same pass: a frame takes finished requests
// before it resumes due waits. So the answer waits when nothing moves on the
// screen, something falls due soon, and every transfer has sent its request
// and only waits to read (a connection still being made is served at once,
// or its request would leave a second late).
class answer_batching {
public:
    // The longest an answer is left waiting.
    static constexpr double longest_wait_seconds = 1.05;

    struct idle_loop {
        double now = 0.0;
        bool busy = false;                             // frames come at the frame rate anyway
        std::optional<double> next_due;                // what the game waits for (not the transfers)
        long transfers_due_ms = -1;                    // the transfers' own time: 0 once an answer is in
        const std::vector<pollfd>* sockets = nullptr;  // what the transfers wait on
    };

    static bool answers_can_wait(const idle_loop& loop);
};

}  // namespace durnhollow
