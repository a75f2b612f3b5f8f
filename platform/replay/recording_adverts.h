/*
 * Wraps an advertising service by being its listener while keeping the game's listener to itself.
 * Calls that start something go straight through unrecorded; readiness answers and callbacks are
 * written down.
 */
#pragma once
#include "platform/advert_listener.h"
#include "platform/adverts.h"
#include "platform/replay/record_writer.h"

namespace platform {

// Another advertising service, with whether a placement is ready and every
// callback it makes written down.
class recording_adverts final : public adverts, private advert_listener {
public:
    recording_adverts(adverts& inner, record_writer& out) : inner_(inner), out_(out) {}
    // Detaches from the inner service, which must therefore still exist at this point.
    ~recording_adverts() override;
    // The inner service holds a pointer to this very object, which a copy would not share.
    recording_adverts(const recording_adverts&) = delete;
    recording_adverts& operator=(const recording_adverts&) = delete;

    void initialize(const std::string& game_id) override { inner_.initialize(game_id); }
    void set_listener(advert_listener* listener) override;
    advert_listener* listener() const override { return listener_; }
    bool is_ready(const std::string& placement) const override;
    void show(const std::string& placement) override { inner_.show(placement); }
    void poll(double now) override { inner_.poll(now); }

private:
    void on_ready(const std::string& placement) override;
    void on_error(const std::string& message) override;
    void on_started(const std::string& placement) override;
    void on_finished(const std::string& placement, advert_result result) override;

    adverts& inner_;
    record_writer& out_;
    // The game's listener, not owned; null while none is set.
    advert_listener* listener_ = nullptr;
};

}  // namespace platform
