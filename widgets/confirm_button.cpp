#include "widgets/confirm_button.h"

#include <array>

#include "engine/handler_actions.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<confirm_button>, 2> actions = {{
    {"show", &confirm_button::show},
    {"hide", &confirm_button::hide},
}};

}  // namespace

confirm_button::confirm_button(engine::screen& screen, float seconds) : screen_(screen), seconds_(seconds) {
    engine::register_actions<confirm_button>(screen, "confirm_button", *this, actions);
}

void confirm_button::show(const std::string& name) {
    engine::widget* w = screen_.find(name);
    if (w == nullptr) return;
    w->set_active(true);
    // A screen wait, not a frame count: the window sleeps until it is due.
    screen_.start(hide_later(*w, ++asked_));
}

void confirm_button::hide(const std::string& name) {
    engine::widget* w = screen_.find(name);
    if (w == nullptr) return;
    w->set_active(false);
    ++asked_;  // a wait under way hides nothing more
}

engine::sequence confirm_button::hide_later(engine::widget& w, std::uint64_t asked) {
    co_await engine::wait_seconds{seconds_};
    if (asked == asked_) w.set_active(false);
}

}  // namespace durnhollow
