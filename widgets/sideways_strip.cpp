#include "widgets/sideways_strip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/geometry.h"
#include "engine/handler_actions.h"

namespace durnhollow {

namespace {

// Seconds without motion that end a drag or a spin of the wheel.
constexpr float gesture_pause = 0.3f;

constexpr std::array<engine::handler_action<sideways_strip>, 1> actions = {{
    {"scroll", &sideways_strip::scroll},
}};

}  // namespace

sideways_strip::sideways_strip(engine::screen& screen, parts p) : screen_(screen), p_(std::move(p)) {
    p_.pages = std::max(1, p_.pages);
    engine::register_actions<sideways_strip>(screen, "sideways_strip", *this, actions);
    // The arrow keys turn the page as its arrow buttons do.
    if (p_.left != nullptr) screen.bind_key(engine::key::left, p_.left->name());
    if (p_.right != nullptr) screen.bind_key(engine::key::right, p_.right->name());
}

void sideways_strip::start() {
    show_page();
}

void sideways_strip::update(float seconds) {
    // Dragging the row to the left (or turning the wheel down) brings the
    // next page; a quarter of a page's travel turns it (or 100 canvas units,
    // a notch of the wheel, on wide pages). One gesture turns one page: after
    // a turn the row waits for the gesture to end. A drag ends when the
    // pointer is let go, however long it rests on the way (the pointer moves
    // at its own rate, and on a busy machine slowly); a spin of the wheel
    // ends with a pause.
    const float dx = screen_.scroll_input().x;
    const bool held = screen_.pointer_held();
    if (dx == 0.0f) {
        still_ += seconds;
        if ((!held && was_held_) || (!held && still_ > gesture_pause)) {
            swept_ = 0.0f;
            turned_ = false;
        }
        was_held_ = held;
        return;
    }
    was_held_ = held;
    still_ = 0.0f;
    if (turned_) return;
    swept_ += dx;
    const float enough = std::clamp(p_.page_width / 4.0f, 1.0f, 100.0f);
    if (swept_ <= -enough || swept_ >= enough) {
        scroll(swept_ < 0.0f ? "right" : "left");
        swept_ = 0.0f;
        turned_ = true;
    }
}

void sideways_strip::scroll(const std::string& direction) {
    if (direction == "left") page_ = std::max(0, page_ - 1);
    if (direction == "right") page_ = std::min(p_.pages - 1, page_ + 1);
    show_page();
}

void sideways_strip::show_page() {
    if (p_.strip != nullptr) p_.strip->set_position({-static_cast<float>(page_) * p_.page_width, 0.0f});
    for (engine::widget* item : p_.items) {
        if (item == nullptr) continue;
        const engine::rect r = item->placed_frame();
        item->set_active(r.x + r.w > 0.0f && r.x < engine::canvas_width);
    }
    if (p_.left != nullptr) p_.left->set_interactable(page_ > 0);
    if (p_.right != nullptr) p_.right->set_interactable(page_ < p_.pages - 1);
    if (p_.page_label != nullptr) {
        p_.page_label->set_text(std::to_string(page_ + 1) + " / " + std::to_string(p_.pages));
    }
}

}  // namespace durnhollow
