/*
 * Refuses step by step, so a snapshot with anything missing means the answer is read at once.
 */
#include "app/window/answer_batching.h"

#include <algorithm>

namespace durnhollow {

bool answer_batching::answers_can_wait(const idle_loop& loop) {
    if (loop.busy || !loop.next_due || *loop.next_due - loop.now > longest_wait_seconds) return false;
    // An empty list is refused here because all_of would be true for it.
    if (loop.transfers_due_ms == 0 || loop.sockets == nullptr || loop.sockets->empty()) return false;
    return std::all_of(loop.sockets->begin(), loop.sockets->end(), [](const pollfd& p) { return p.events == POLLIN; });
}

}  // namespace durnhollow
