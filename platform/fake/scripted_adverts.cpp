/*
 * Turns the script's orders and the game's show() into callbacks that wait in due_ until poll().
 * The state itself changes at once, so ready_ and showing_ may be ahead of what the listener has
 * heard.
 */
#include "platform/fake/scripted_adverts.h"

namespace platform {

void scripted_adverts::show(const std::string& placement) {
    shown_.push_back(placement);
    // A show during another advert fails only the new request; the advert on show carries on.
    if (showing_ || !ready_.contains(placement)) {
        queue([placement](advert_listener& l) { l.on_error("the placement \"" + placement + "\" is not ready"); });
        queue([placement](advert_listener& l) { l.on_finished(placement, advert_result::failed); });
        return;
    }
    // One advert per readiness: the next has to load again.
    ready_.erase(placement);
    showing_ = placement;
    queue([placement](advert_listener& l) { l.on_started(placement); });
}

void scripted_adverts::poll(double /*now*/) {
    // A callback may show another advert and queue more: take them one by one.
    while (!due_.empty()) {
        // Taken off the queue before it runs, so a callback that polls again cannot receive it
        // twice.
        auto call = std::move(due_.front());
        due_.pop_front();
        // Without a listener the callback is dropped, not kept for a later one.
        if (listener_ != nullptr) call(*listener_);
    }
}

void scripted_adverts::make_ready(const std::string& placement) {
    ready_.insert(placement);
    queue([placement](advert_listener& l) { l.on_ready(placement); });
}

// An advert on show stays on, and ready callbacks already queued are still delivered.
void scripted_adverts::make_unready() {
    ready_.clear();
}

result scripted_adverts::finish() {
    return end(advert_result::finished);
}

result scripted_adverts::skip() {
    return end(advert_result::skipped);
}

void scripted_adverts::fail(const std::string& message) {
    // Queued first, so the listener hears the error before the advert's end.
    queue([message](advert_listener& l) { l.on_error(message); });
    if (showing_) end(advert_result::failed);
}

result scripted_adverts::end(advert_result how) {
    if (!showing_) return result::failure("no advert is on show");
    // Copied out because the reset below destroys the stored name.
    const std::string placement = *showing_;
    showing_.reset();
    queue([placement, how](advert_listener& l) { l.on_finished(placement, how); });
    return result::success();
}

}  // namespace platform
