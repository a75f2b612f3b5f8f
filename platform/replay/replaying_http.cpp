/*
 * Answers the game's web requests from a recording instead of the network. start_get hands back
 * the id the recorded request had, and poll matches later answers to it by that same id. Both read
 * from one shared reader in order, so the game must ask in the recorded order.
 */
#include "platform/replay/replaying_http.h"

namespace platform {

// The address comes from the player's settings, not the game: the recorded
// one may name another endpoint.
request_id replaying_http::start_get(const std::string& url) {
    const record_line* line = in_.take("get");
    if (line == nullptr) return 0;
    const auto id = line->integer(0);
    // 0 stands for both a missing line and an unusable id.
    if (!id || *id < 0) {
        in_.depart("the game asks for " + url + " where the recording has \"" + line->to_text() + "\"");
        return 0;
    }
    return static_cast<request_id>(*id);
}

void replaying_http::poll(std::vector<http_response>& finished) {
    // Stops at the first line of another kind, which stays in the reader for the call that wants
    // it.
    for (const record_line* next = in_.peek(); next != nullptr && next->kind == "answer"; next = in_.peek()) {
        in_.skip();
        const auto id = next->integer(0);
        const auto received = next->integer(1);
        const auto status = next->integer(2);
        const auto over = next->integer(3);
        const auto off = next->integer(4);
        // The bad line is already consumed, and responses pushed before it stay in finished.
        if (!id || !received || !status || !over || !off || !next->text || !std::in_range<int>(*status)) {
            in_.depart("an answer line that cannot be read: \"" + next->to_text() + "\"");
            return;
        }
        http_response r;
        r.id = static_cast<request_id>(*id);
        r.received = *received != 0;
        r.status = static_cast<int>(*status);
        r.body_over_cap = *over != 0;
        r.body_off_length = *off != 0;
        (r.received ? r.body : r.error) = *next->text;
        finished.push_back(std::move(r));
    }
}

}  // namespace platform
