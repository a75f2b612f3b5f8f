#pragma once
#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/host.h"
#include "engine/key_listener.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "platform/advert_display.h"
#include "platform/review_display.h"

namespace durnhollow {

// Draws the adverts and the rating panel of services the game draws for
// (our own house adverts), the way an advertising library would draw its own: over whatever screen is up, here as
// widgets added on top of the current screen. Kept across screens; its frame
// step also lets the review prompt answer, and keeps the frames coming while
// an advert counts down on an otherwise idle screen.
//
// An advert covers the whole screen and keeps every click and key to itself:
// its Skip (Escape presses it once it may) is all that answers. The rating
// panel dims the screen and keeps its clicks too; "Not now" is its close.
class house_panel final : public engine::component, public engine::key_listener {
public:
    static constexpr const char* tag = "house_panel";

    house_panel(engine::host& host, platform::advert_display& adverts, platform::review_display& review);

    void update(float seconds) override;
    // Puts the panels up before a key is carried out, so that none pressed in
    // the frame an advert starts, or on a new screen's first frame, reaches
    // the screen under it; takes no key itself.
    bool on_key(engine::screen& s, engine::key k) override;
    bool holds_keys() const override;

private:
    // Shows or hides the panels on the screen up now as the services stand.
    void follow(engine::screen& s);
    void show_advert(engine::screen& s, const platform::advert_on_show& shown);
    void show_review(engine::screen& s);

    engine::host& host_;
    platform::advert_display& adverts_;
    platform::review_display& review_;
    std::uint64_t generation_ = 0;  // the screen the widgets below stand on
    engine::widget* advert_ = nullptr;
    engine::widget* advert_picture_ = nullptr;
    engine::widget* advert_title_ = nullptr;
    engine::widget* advert_text_ = nullptr;
    engine::widget* advert_countdown_ = nullptr;
    engine::widget* advert_skip_ = nullptr;
    engine::widget* review_panel_ = nullptr;
    std::shared_ptr<bool> beating_;  // a heartbeat sequence runs on this screen
};

}  // namespace durnhollow
