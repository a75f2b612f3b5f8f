/*
 * Runs the game's own adverts one at a time, with poll() as the clock. After initialize(), poll()
 * waits ready_after seconds and marks an advert ready; show() puts up the next in the list, and
 * poll() ends it when its time is up, unless skip() does so first. Listener calls are never made
 * from show() or skip(): they go into due_ and run in order at the end of poll(). Without polling,
 * nothing becomes ready, runs out or is reported.
 */
#include "platform/real/house_adverts.h"

#include <array>
#include <fstream>

namespace platform {

namespace {

constexpr std::array<house_advert, 5> adverts_shown = {{
    {"advert_walls", "Three rings, four gates",
     "The outer ring falls first. Keep guards on every wall a wave may strike, and the inner ring never has to."},
    {"advert_scouts", "The scouting legion",
     "Scouts come home with gunpowder, prisms and crates, and sometimes with news of the titans that follow them."},
    {"advert_forge", "Steel before sorrow",
     "Foundries feed the walls. Upgrade them early: every later level costs more, and the titans do not wait."},
    {"advert_night", "The city keeps time",
     "Durnhollow lives on while you are away. Come back and every minute since is counted, battles included."},
    {"advert_decrees", "The council's seal",
     "A decree lasts its hours and no longer. Issue it when a wave is on the road, not after it has broken."},
}};

constexpr unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

house_adverts::house_adverts(std::filesystem::path pictures_dir, log& log)
    : pictures_dir_(std::move(pictures_dir)), log_(log) {}

std::span<const house_advert> house_adverts::catalogue() {
    return adverts_shown;
}

void house_adverts::initialize(const std::string& game_id) {
    if (initialized_) return;
    initialized_ = true;
    log_.info("House adverts for " + game_id);
}

bool house_adverts::is_ready(const std::string& which) const {
    return ready_ && shown_ == nullptr && which == placement;
}

void house_adverts::show(const std::string& which) {
    if (which != placement || !is_ready(which)) {
        // The name is captured by copy, as the call runs in a poll() when the caller's string may
        // be gone.
        queue([which](advert_listener& l) { l.on_error("The advert \"" + which + "\" is not ready"); });
        queue([which](advert_listener& l) { l.on_finished(which, advert_result::failed); });
        return;
    }
    const house_advert& advert = adverts_shown[next_advert_];
    // After the fifth advert, index 4, (4 + 1) % 5 returns to the first. The turn passes before
    // the picture is checked, so the next show() moves on from a missing picture.
    next_advert_ = (next_advert_ + 1) % adverts_shown.size();
    ready_ = false;
    reload_due_ = true;
    if (const std::string problem = picture_problem(advert.picture); !problem.empty()) {
        queue([problem](advert_listener& l) { l.on_error(problem); });
        queue([](advert_listener& l) { l.on_finished(placement, advert_result::failed); });
        return;
    }
    shown_ = &advert;
    shown_since_.reset();
    queue([](advert_listener& l) { l.on_started(placement); });
}

void house_adverts::poll(double now) {
    now_ = now;
    if (initialized_ && !ready_ && shown_ == nullptr) {
        // A first poll at 10.0 sets readiness for 11.5. After an advert, reload_due_ makes the
        // wait start anew; otherwise the old time, long past, would make the next one ready at
        // once.
        if (!ready_at_ || reload_due_) {
            ready_at_ = now + ready_after;
            reload_due_ = false;
        }
        if (now >= *ready_at_) {
            ready_ = true;
            queue([](advert_listener& l) { l.on_ready(placement); });
        }
    }
    if (shown_ != nullptr) {
        if (!shown_since_) shown_since_ = now;
        if (now - *shown_since_ >= advert_seconds) end(advert_result::finished);
    }
    // A callback may show the next advert and queue more: one at a time.
    while (!due_.empty()) {
        // Taken off the queue before it runs, so the callback may add to the queue. With no
        // listener the calls are dropped, and busy() can still turn false.
        auto call = std::move(due_.front());
        due_.pop_front();
        if (listener_ != nullptr) call(*listener_);
    }
}

std::optional<advert_on_show> house_adverts::showing() const {
    if (shown_ == nullptr) return std::nullopt;
    // Time is as of the last poll(): with 3 seconds seen, 12 are left and skipping opens in 2.
    // Before the advert's first poll nothing counts as seen.
    const double seen = shown_since_ ? now_ - *shown_since_ : 0.0;
    const double left = advert_seconds - seen;
    const double skip_in = skip_from - seen;
    return advert_on_show{std::string(shown_->picture), std::string(shown_->title), std::string(shown_->text),
                          left > 0 ? left : 0.0, skip_in > 0 ? skip_in : 0.0};
}

bool house_adverts::skip() {
    const auto shown = showing();
    if (!shown || shown->skip_in > 0) return false;
    end(advert_result::skipped);
    return true;
}

bool house_adverts::busy() const {
    return shown_ != nullptr || (initialized_ && !ready_) || !due_.empty();
}

void house_adverts::end(advert_result how) {
    shown_ = nullptr;
    shown_since_.reset();
    queue([how](advert_listener& l) { l.on_finished(placement, how); });
}

std::string house_adverts::picture_problem(std::string_view picture) const {
    const std::filesystem::path file = pictures_dir_ / (std::string(picture) + ".png");
    std::ifstream in(file, std::ios::binary);
    std::array<char, sizeof png_signature> head{};
    // A file shorter than the eight signature bytes fails here too, and is reported as unreadable
    // rather than as not a PNG.
    if (!in || !in.read(head.data(), head.size())) {
        return "The advert's picture " + file.string() + " cannot be read";
    }
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (static_cast<unsigned char>(head[i]) != png_signature[i]) {
            return "The advert's picture " + file.string() + " is not a PNG picture";
        }
    }
    return {};
}

}  // namespace platform
