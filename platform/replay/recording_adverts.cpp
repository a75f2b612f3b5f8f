/*
 * Stands between the game's listener and the inner service, noting callbacks and readiness answers
 * on the way through. Each callback is written before it is passed on, so lines caused by the
 * listener's own reaction come after it, the order a replay needs.
 */
#include "platform/replay/recording_adverts.h"

namespace platform {

recording_adverts::~recording_adverts() {
    // Another listener may have been set on the inner service since; that one is left in place.
    if (inner_.listener() == this) inner_.set_listener(nullptr);
}

void recording_adverts::set_listener(advert_listener* listener) {
    listener_ = listener;
    // With no listener for the game, this object detaches too, and callbacks are then not
    // recorded.
    inner_.set_listener(listener != nullptr ? this : nullptr);
}

bool recording_adverts::is_ready(const std::string& placement) const {
    const bool ready = inner_.is_ready(placement);
    out_.write({"ready", {ready ? "1" : "0"}, placement});
    return ready;
}

void recording_adverts::on_ready(const std::string& placement) {
    out_.write({"advert", {"ready"}, placement});
    if (listener_ != nullptr) listener_->on_ready(placement);
}

void recording_adverts::on_error(const std::string& message) {
    out_.write({"advert", {"error"}, message});
    if (listener_ != nullptr) listener_->on_error(message);
}

void recording_adverts::on_started(const std::string& placement) {
    out_.write({"advert", {"started"}, placement});
    if (listener_ != nullptr) listener_->on_started(placement);
}

void recording_adverts::on_finished(const std::string& placement, advert_result result) {
    out_.write({"advert", {"finished", to_string(result)}, placement});
    if (listener_ != nullptr) listener_->on_finished(placement, result);
}

}  // namespace platform
