/*
 * Stands in for an advert service where there is none. The listener is stored and handed back but
 * hears nothing, since show and poll do nothing.
 */
#pragma once
#include <string>

#include "platform/adverts.h"

namespace platform {

// A platform without adverts: never ready.
class no_adverts final : public adverts {
public:
    void initialize(const std::string& /*game_id*/) override {}
    // Borrowed, not owned; the latest pointer replaces the one before, and null clears it.
    void set_listener(advert_listener* listener) override { listener_ = listener; }
    advert_listener* listener() const override { return listener_; }
    bool is_ready(const std::string& /*placement*/) const override { return false; }
    void show(const std::string& /*placement*/) override {}
    void poll(double /*now*/) override {}

    static no_adverts& instance() {
        static no_adverts none;
        return none;
    }

private:
    advert_listener* listener_ = nullptr;
};

}  // namespace platform
