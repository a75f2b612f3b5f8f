/*
 * Passes one key through a chain of stages, each of which returns once it has dealt with the key,
 * so a later stage sees only what the earlier ones left. Buttons are pressed through one helper
 * that checks they can be reached, and the searches for Escape's target make the same check as
 * they go. Between keys only the focus and the callback that supplies the listeners are kept.
 */
#include "engine/keyboard.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view way_back_prefix = "back";

// Takes null, so callers can hand over a failed lookup or an absent focus as it is; a widget that
// is not a button is ignored.
void press_if_reachable(const screen& s, widget* w) {
    if (w != nullptr && w->kind() == widget_kind::button && focus::reachable(s, *w)) w->press();
}

void move_choice(widget& list, int by) {
    const int count = static_cast<int>(list.options().size());
    if (count == 0) return;
    // With nothing chosen, the start lies just outside the list, so the first step lands on an
    // end: of three options, Down goes from -1 to 0 and Up from 3 to 2.
    const int at = list.selected_index() < 0 ? (by > 0 ? -1 : count) : list.selected_index();
    const int to = std::clamp(at + by, 0, count - 1);
    if (to != list.selected_index()) list.select(to);
}

}  // namespace

widget* keyboard::way_back(const screen& s) {
    for (const auto& w : s.widgets()) {
        if (w->kind() == widget_kind::button && w->name().starts_with(way_back_prefix) && focus::reachable(s, *w))
            return w.get();
    }
    return nullptr;
}

widget* keyboard::panel_close(const screen& s) {
    const auto& all = s.widgets();
    // Walks backwards because later widgets lie on top, the same order screen::topmost_at() uses.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const widget& w = **it;
        if (w.role() == widget_role::close && w.kind() == widget_kind::button && focus::reachable(s, w))
            return it->get();
    }
    return nullptr;
}

widget* keyboard::escape_target(const screen& s) {
    if (widget* close = panel_close(s); close != nullptr) return close;
    return way_back(s);
}

bool keyboard::ask_listeners(screen& s, key k) {
    if (!listeners_) return false;
    const std::vector<key_listener*> listeners = listeners_();
    // One that holds the keys is asked alone.
    const auto holder = std::find_if(listeners.begin(), listeners.end(),
                                     [](const key_listener* l) { return l != nullptr && l->holds_keys(); });
    // Its answer is final: on false the other listeners are still not asked, and the key goes on
    // to the screen.
    if (holder != listeners.end()) return (*holder)->on_key(s, k);
    for (key_listener* l : listeners) {
        if (l != nullptr && l->on_key(s, k)) return true;
    }
    return false;
}

void keyboard::press(screen& s, key k) {
    if (ask_listeners(s, k)) return;
    widget* focused = focus_.current(s);
    // Into a field, the digits and the space are typed, not keys of the screen.
    if (focused != nullptr && focused->kind() == widget_kind::input_field) {
        if (const char digit = digit_of(k); digit != '\0') {
            focused->set_text(focused->text() + digit);
            return;
        }
        if (k == key::space) {
            focused->set_text(focused->text() + ' ');
            return;
        }
    }
    // A bound key stops here even when its button is gone or out of reach, so a binding on Tab
    // would also keep the focus from moving.
    if (const std::string bound = s.key_binding(k); !bound.empty()) {
        press_if_reachable(s, s.find(bound));
        return;
    }
    switch (k) {
        case key::tab: focus_.move(s, true); break;
        case key::shift_tab: focus_.move(s, false); break;
        case key::enter:
        case key::space: press_if_reachable(s, focused); break;
        case key::escape: press_if_reachable(s, escape_target(s)); break;
        case key::up:
        case key::down:
            if (focused != nullptr && focused->kind() == widget_kind::dropdown)
                move_choice(*focused, k == key::down ? 1 : -1);
            break;
        default: break;
    }
}

}  // namespace engine
