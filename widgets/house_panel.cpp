/*
 * Keeps an advert panel and a rating panel in step with two services that decide when each is due.
 * Every update and every key goes through follow(), which compares the services with the screen
 * that is up and shows or hides the panels. Widgets are built the first time a screen needs them,
 * then switched on and off until the screen changes. The buttons only report to the services; the
 * panels disappear when a later follow() finds nothing to show. While a service is waiting, a
 * sequence on the screen keeps waking it.
 */
#include "widgets/house_panel.h"

#include <cmath>
#include <string>

#include "engine/sequence.h"
#include "widgets/colours.h"

namespace durnhollow {

namespace {

using engine::widget_kind;

// Fully opaque, so nothing of the screen below shows through an advert; the rating panel's dim
// colour lets it through.
constexpr engine::color backdrop{0.04f, 0.04f, 0.06f, 1.0f};
constexpr engine::color dim{0.0f, 0.0f, 0.0f, 0.72f};
// Not the shared palette's card, which is slightly transparent: only ink is brought in from there
// by name.
constexpr engine::color card{0.16f, 0.13f, 0.10f, 1.0f};
using palette::ink;
constexpr engine::color soft_ink{0.78f, 0.74f, 0.66f, 1.0f};
constexpr engine::color plate = palette::order_plate;
constexpr engine::color gold_plate{0.50f, 0.36f, 0.10f, 0.96f};

// How often a waiting panel looks at the clock: often enough for a countdown
// in whole seconds, seldom enough for an idle window.
constexpr double heartbeat_seconds = 0.25;

engine::widget& add(engine::screen& s, const char* name, widget_kind kind, engine::rect frame, engine::widget* parent,
                    float font_size = 28.0f, engine::color text = ink) {
    engine::widget& w = s.add(name, kind, frame, parent);
    w.style().font_size = font_size;
    w.style().text_color = text;
    return w;
}

engine::widget& add_button(engine::screen& s, const char* name, engine::rect frame, engine::widget* parent,
                           const char* caption, engine::color colour) {
    engine::widget& w = add(s, name, widget_kind::button, frame, parent, 30.0f);
    w.set_text(caption);
    w.style().plate = colour;
    return w;
}

// The flag is held by shared pointer so that the sequence can still write to it after the panel
// has let go of its own share. Clearing it at the end lets update() start another heartbeat for
// the next advert or prompt. The services are held by reference and must outlive the sequence.
engine::sequence heartbeat(std::shared_ptr<bool> beating, const platform::advert_display& adverts,
                           const platform::review_display& review) {
    while (adverts.busy() || review.prompt_open()) co_await engine::wait_seconds{heartbeat_seconds};
    *beating = false;
}

int whole_seconds(double seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

house_panel::house_panel(engine::host& host, platform::advert_display& adverts, platform::review_display& review)
    : host_(host), adverts_(adverts), review_(review) {}

// The review service is polled even when no screen is up, and before follow(), so that the panels
// reflect its latest state.
void house_panel::update(float /*seconds*/) {
    review_.poll();
    engine::screen* s = host_.current();
    if (s == nullptr) return;
    follow(*s);
    // A missing flag means no heartbeat was started on this screen, a false one that the last has
    // ended. Either way a new one is needed while a service waits; without this test each frame
    // would start another.
    if ((adverts_.busy() || review_.prompt_open()) && !(beating_ && *beating_)) {
        // A fresh flag for each heartbeat, so that an older sequence can never clear the flag of a
        // newer one.
        beating_ = std::make_shared<bool>(true);
        s->start(heartbeat(beating_, adverts_, review_));
    }
}

bool house_panel::on_key(engine::screen& s, engine::key /*k*/) {
    follow(s);
    return false;
}

// True for an advert only; the rating panel does not hold the keys this way.
bool house_panel::holds_keys() const {
    return adverts_.showing().has_value();
}

// The screen check has to come first: the pointers below belong to widgets of the old screen and
// must be dropped before any of them is used. An advert or prompt still due is then built anew on
// the new screen.
void house_panel::follow(engine::screen& s) {
    if (host_.screen_generation() != generation_) {
        // A new screen: the widgets and the heartbeat went with the old one.
        generation_ = host_.screen_generation();
        // The pointers are only forgotten, not deleted, since the screen owns its widgets.
        advert_ = advert_picture_ = advert_title_ = advert_text_ = advert_countdown_ = advert_skip_ = nullptr;
        review_panel_ = nullptr;
        beating_.reset();
    }
    if (const auto shown = adverts_.showing()) {
        show_advert(s, *shown);
    } else if (advert_ != nullptr) {
        advert_->set_active(false);
    }
    if (review_.prompt_open()) {
        show_review(s);
    } else if (review_panel_ != nullptr) {
        review_panel_->set_active(false);
    }
}

// Builds the widgets once for a screen, then refreshes picture, texts and countdown on each call.
// Members are kept for just the widgets that change later.
void house_panel::show_advert(engine::screen& s, const platform::advert_on_show& shown) {
    if (advert_ == nullptr) {
        // Drawn over everything and catching every click: the screen below waits.
        advert_ = &add(s, "houseadvert", widget_kind::image, {0, 0, 720, 1280}, nullptr);
        advert_->set_color(backdrop);
        advert_->style().blocks_clicks = true;
        advert_countdown_ =
            &add(s, "houseadvertcountdown", widget_kind::label, {32, 40, 420, 70}, advert_, 28.0f, soft_ink);
        advert_countdown_->style().align = engine::text_align::left;
        advert_skip_ = &add_button(s, "houseadvertskip", {470, 40, 218, 70}, advert_, "Skip", plate);
        // The press does not hide the panel itself; follow() does so once the service shows no
        // advert. The captured panel must outlive the button.
        advert_skip_->set_on_press([this] { adverts_.skip(); });
        advert_skip_->set_role(engine::widget_role::close);
        advert_picture_ = &add(s, "houseadvertpicture", widget_kind::image, {60, 150, 600, 600}, advert_);
        advert_title_ = &add(s, "houseadverttitle", widget_kind::label, {40, 780, 640, 80}, advert_, 42.0f);
        advert_text_ = &add(s, "houseadverttext", widget_kind::label, {48, 870, 624, 260}, advert_, 30.0f, soft_ink);
    }
    advert_->set_active(true);
    advert_picture_->set_picture(shown.picture);
    advert_title_->set_text(shown.title);
    advert_text_->set_text(shown.text);
    advert_countdown_->set_text("Reward in " + std::to_string(whole_seconds(shown.seconds_left)) + " s");
    // With skip_in at 2.4 the button is disabled and reads "Skip in 3 s"; at 0 or below it can be
    // pressed and reads "Skip".
    const bool may_skip = shown.skip_in <= 0;
    advert_skip_->set_interactable(may_skip);
    advert_skip_->set_text(may_skip ? std::string("Skip") : "Skip in " + std::to_string(whole_seconds(shown.skip_in)));
}

// Nothing in this panel changes once it is built, so the root is the one widget remembered, and
// switching it is enough to show the panel again.
void house_panel::show_review(engine::screen& s) {
    if (review_panel_ == nullptr) {
        review_panel_ = &add(s, "housereview", widget_kind::image, {0, 0, 720, 1280}, nullptr);
        review_panel_->set_color(dim);
        review_panel_->style().blocks_clicks = true;
        add(s, "housereviewcard", widget_kind::image, {60, 380, 600, 520}, review_panel_).set_color(card);
        add(s, "housereviewstars", widget_kind::image, {160, 410, 400, 100}, review_panel_).set_picture("review_stars");
        add(s, "housereviewtitle", widget_kind::label, {80, 520, 560, 70}, review_panel_, 40.0f)
            .set_text("Enjoying Durnhollow?");
        add(s, "housereviewtext", widget_kind::label, {90, 600, 540, 140}, review_panel_, 28.0f, soft_ink)
            .set_text("A few words in the store help the last city find new defenders.");
        add_button(s, "housereviewrate", {90, 760, 260, 100}, review_panel_, "Rate it", gold_plate)
            .set_on_press([this] { review_.rate(); });
        engine::widget& later =
            add_button(s, "housereviewlater", {370, 760, 260, 100}, review_panel_, "Not now", plate);
        // Like the rating button, this only tells the service; the panel goes when prompt_open()
        // turns false.
        later.set_on_press([this] { review_.dismiss(); });
        later.set_role(engine::widget_role::close);
    }
    review_panel_->set_active(true);
}

}  // namespace durnhollow
