/*
 * Decides where the keyboard focus stands and where Tab takes it. Only a name is stored, and it is
 * looked up and tested again on each call, so no widget pointer is held between calls.
 */
#include "engine/focus.h"

#include <optional>

namespace engine {

namespace {

bool takes_focus(widget_kind kind) {
    return kind == widget_kind::button || kind == widget_kind::input_field || kind == widget_kind::dropdown;
}

}  // namespace

bool focus::reachable(const screen& s, const widget& w) {
    if (!takes_focus(w.kind()) || !w.visible() || !w.interactable()) return false;
    const rect r = w.placed_frame();
    // Only the middle point counts: a widget covered at its edges alone is still reachable.
    return s.topmost_at({r.x + r.w / 2.0f, r.y + r.h / 2.0f}) == &w;
}

std::vector<widget*> focus::ring(const screen& s) {
    std::vector<widget*> out;
    for (const auto& w : s.widgets()) {
        if (reachable(s, *w)) out.push_back(w.get());
    }
    return out;
}

widget* focus::current(const screen& s) const {
    if (name_.empty()) return nullptr;
    widget* w = s.find(name_);
    return w != nullptr && reachable(s, *w) ? w : nullptr;
}

void focus::move(const screen& s, bool forward) {
    const auto& all = s.widgets();
    const std::size_t n = all.size();
    // Where the focus stands in layout order, even if that widget is out of
    // reach now: Tab goes on from there. With none, it starts at an end.
    std::optional<std::size_t> from;
    if (const widget* was = name_.empty() ? nullptr : s.find(name_); was != nullptr) {
        for (std::size_t i = 0; i < n; ++i) {
            if (all[i].get() == was) from = i;
        }
    }
    // Runs to n inclusive, so the starting widget is tried last and keeps the focus if it is the
    // only one reachable.
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t i = 0;
        if (from) {
            // Adding n first keeps the unsigned subtraction from wrapping: from 0 of 5, one step
            // back is 4.
            i = forward ? (*from + step) % n : (*from + n - step) % n;
        } else {
            i = forward ? step - 1 : n - step;
        }
        if (reachable(s, *all[i])) {
            name_ = all[i]->name();
            return;
        }
    }
    name_.clear();
}

}  // namespace engine
