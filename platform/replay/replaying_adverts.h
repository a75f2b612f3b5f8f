#pragma once
#include "platform/adverts.h"
#include "platform/replay/record_reader.h"

namespace platform {

// The advertising service as a recording has it: whether a placement was
// ready, and each callback where it came (at a poll, or between frames).
class replaying_adverts final : public adverts {
public:
    explicit replaying_adverts(record_reader& in) : in_(in) {}
    void initialize(const std::string&) override {}
    void set_listener(advert_listener* listener) override { listener_ = listener; }
    advert_listener* listener() const override { return listener_; }
    bool is_ready(const std::string& placement) const override;
    void show(const std::string&) override {}
    void poll(double now) override;

    // Makes the callback of an "advert" line; false when it is none.
    bool deliver(const record_line& line);

private:
    record_reader& in_;
    advert_listener* listener_ = nullptr;
};

}  // namespace platform
