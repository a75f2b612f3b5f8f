/*
 * Scroll input, button presses and new lines all end as an index, first_, from which the labels
 * are filled. update() and scroll() hold it between 0 and last_first(), while set_lines() puts it
 * back to 0. Each then calls show() to redraw rows and buttons.
 */
#include "widgets/line_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/handler_actions.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<line_list>, 1> actions = {{
    {"scroll", &line_list::scroll},
}};

}  // namespace

line_list::line_list(engine::screen& screen, const std::string& name, parts p) : screen_(screen), p_(std::move(p)) {
    engine::register_actions<line_list>(screen, name, *this, actions);
    show();
}

void line_list::update(float /*seconds*/) {
    if (p_.rows.empty() || p_.rows.front() == nullptr || !p_.rows.front()->visible()) {
        swept_ = 0.0f;
        return;
    }
    // The wheel comes as a sideways turn (down: to the left); a drag up
    // pulls the lines up. A row's height of travel moves one line.
    const engine::vec2 d = screen_.scroll_input();
    swept_ += d.x + d.y;
    const float row = std::max(1.0f, p_.rows.front()->frame().h);
    const auto moved = static_cast<long>(std::trunc(swept_ / row));
    if (moved == 0) return;
    // Keeps the unused part of a row, sign included: at row height 20 a sweep of -50 moves two
    // lines on and leaves -10.
    swept_ -= static_cast<float>(moved) * row;
    // Signed, so a step above the top goes negative and clamps to 0 instead of wrapping.
    const long first = static_cast<long>(first_) - moved;
    first_ = static_cast<std::size_t>(std::clamp<long>(first, 0, static_cast<long>(last_first())));
    show();
}

void line_list::set_lines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    first_ = 0;
    show();
}

void line_list::scroll(const std::string& direction) {
    // With two or more rows, one old line stays in view: 8 rows step by 7.
    const std::size_t page = std::max<std::size_t>(1, p_.rows.size() - 1);
    if (direction == "up") first_ = first_ > page ? first_ - page : 0;
    if (direction == "down") first_ = std::min(last_first(), first_ + page);
    show();
}

std::size_t line_list::last_first() const {
    return lines_.size() > p_.rows.size() ? lines_.size() - p_.rows.size() : 0;
}

void line_list::show() {
    for (std::size_t i = 0; i < p_.rows.size(); ++i) {
        const std::size_t at = first_ + i;
        // Rows past the last line are written empty, so no old line lingers.
        engine::write(p_.rows[i], at < lines_.size() ? lines_[at] : std::string());
    }
    if (p_.up != nullptr) p_.up->set_interactable(first_ > 0);
    if (p_.down != nullptr) p_.down->set_interactable(first_ < last_first());
}

}  // namespace durnhollow
