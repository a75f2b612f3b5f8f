#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/advert_display.h"
#include "platform/adverts.h"
#include "platform/log.h"

namespace platform {

// One of our own adverts: a picture and a few words on the city or a tip.
struct house_advert {
    std::string_view picture;
    std::string_view title;
    std::string_view text;
};

// The desktop's advertising service: our own adverts, shown by the game
// itself (widgets/house_panel) in place of a network's. It is ready a little
// after it is initialised and again a little after each advert; an advert
// runs 15 seconds, may be skipped from its fifth, and fails at once when its
// picture is not there to be shown.
class house_adverts final : public adverts, public advert_display {
public:
    static constexpr const char* placement = "rewardedVideo";
    static constexpr double advert_seconds = 15.0;
    static constexpr double skip_from = 5.0;
    static constexpr double ready_after = 1.5;

    // Pictures are "<pictures_dir>/<picture>.png".
    house_adverts(std::filesystem::path pictures_dir, log& log);

    void initialize(const std::string& game_id) override;
    void set_listener(advert_listener* listener) override { listener_ = listener; }
    advert_listener* listener() const override { return listener_; }
    bool is_ready(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void poll(double now) override;

    // advert_display
    std::optional<advert_on_show> showing() const override;
    bool skip() override;
    bool busy() const override;

    static std::span<const house_advert> catalogue();

private:
    void queue(std::function<void(advert_listener&)> call) { due_.push_back(std::move(call)); }
    void end(advert_result how);
    // Empty when the picture can be shown; otherwise why not.
    std::string picture_problem(std::string_view picture) const;

    std::filesystem::path pictures_dir_;
    log& log_;
    advert_listener* listener_ = nullptr;
    bool initialized_ = false;
    double now_ = 0.0;
    std::optional<double> ready_at_;  // when it becomes ready; set by the first poll after it is due
    bool reload_due_ = false;         // ready again after the one shown
    bool ready_ = false;
    std::size_t next_advert_ = 0;
    const house_advert* shown_ = nullptr;
    std::optional<double> shown_since_;  // set by the first poll of the advert
    std::deque<std::function<void(advert_listener&)>> due_;
};

}  // namespace platform
