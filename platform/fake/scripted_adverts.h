#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/result.h"

namespace platform {

// An advertising service the test or the script plays: it says when a
// placement is ready and how a shown advert ends. Callbacks wait for poll(),
// as the real ones do.
class scripted_adverts final : public adverts {
public:
    void initialize(const std::string& game_id) override { game_ids_.push_back(game_id); }
    void set_listener(advert_listener* listener) override { listener_ = listener; }
    advert_listener* listener() const override { return listener_; }
    bool is_ready(const std::string& placement) const override { return ready_.contains(placement); }
    // A placement not ready fails; a ready one starts and stays on until
    // the script ends it.
    void show(const std::string& placement) override;
    void poll(double now) override;

    void make_ready(const std::string& placement);
    void make_unready();
    // End the advert on show; a failure when none is.
    result finish();
    result skip();
    // An error of the service; an advert on show fails with it.
    void fail(const std::string& message);

    const std::vector<std::string>& game_ids() const { return game_ids_; }
    const std::vector<std::string>& shown() const { return shown_; }
    const std::optional<std::string>& showing() const { return showing_; }

private:
    result end(advert_result how);
    void queue(std::function<void(advert_listener&)> call) { due_.push_back(std::move(call)); }

    advert_listener* listener_ = nullptr;
    std::vector<std::string> game_ids_;
    std::set<std::string> ready_;
    std::vector<std::string> shown_;
    std::optional<std::string> showing_;
    std::deque<std::function<void(advert_listener&)>> due_;
};

}  // namespace platform
