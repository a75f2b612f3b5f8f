/*
 * Owns the widgets, components, sequences and tweens of one screen and moves them on frame by
 * frame. The name map, the tags and the lists of steppers, animators and sliding widgets hold
 * plain pointers into the owned objects, so an object has to leave those lists before it is
 * destroyed. Removed components stay in place until the sweep that ends a frame's component step.
 * Actions are looked up by name when a button is pressed, so binding and registering can come in
 * either order.
 */
#include "engine/screen.h"

#include <algorithm>
#include <utility>

#include "engine/scheduler.h"

namespace engine {

screen::screen(std::string name, scheduler& timeline) : name_(std::move(name)), timeline_(timeline) {}

screen::~screen() {
    // Sequences first: they may point at components and widgets.
    sequences_.clear();
    tweens_.clear();
    tagged_.clear();
    // The widgets are members and go only after this body, so a component's destructor still finds
    // them alive.
    components_.clear();
}

widget& screen::add(const std::string& name, widget_kind kind, rect frame, widget* parent) {
    auto owned = std::make_unique<widget>(name, kind, frame, &revision_, &sliding_);
    widget& ref = *owned;
    ref.set_parent(parent);
    widgets_.push_back(std::move(owned));
    // A repeated name now leads to the newest widget; the earlier one stays in the layout but is
    // no longer found by name.
    by_name_[name] = &ref;
    ++revision_;
    return ref;
}

widget* screen::find(const std::string& name) const {
    widget* w = find_any(name);
    return w != nullptr && !w->removed() ? w : nullptr;
}

widget* screen::find_any(const std::string& name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

widget* screen::topmost_at(vec2 p) const {
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        widget& w = **it;
        if (!w.catches_clicks() || !w.visible()) continue;
        const rect r = w.placed_frame();
        // The right and bottom edges are outside: a frame at x 10 with width 100 catches 10 up to
        // but not including 110, so neighbours that touch never share a point.
        if (p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h) return &w;
    }
    return nullptr;
}

widget* screen::need(const std::string& name) {
    if (widget* w = find_any(name); w != nullptr) return w->removed() ? nullptr : w;
    // The set outlives take_missing_widgets(), so a name already handed out is not queued again.
    if (missing_.insert(name).second) missing_unreported_.push_back(name);
    return nullptr;
}

std::vector<std::string> screen::take_missing_widgets() {
    return std::exchange(missing_unreported_, {});
}

void screen::start_components() {
    start_new(false, 0.0f);
}

void screen::start_new(bool then_step, float seconds) {
    // A start or frame step may attach further components: index, do not iterate.
    for (; started_ < components_.size(); ++started_) {
        // The object stays put when the list grows.
        component& c = *components_[started_].object;
        // Read before the start: start_once() may attach components and grow the list, which would
        // leave a reference to this entry dangling.
        const bool steps = components_[started_].steps;
        if (c.removed()) continue;
        c.start_once();
        if (!steps) continue;
        steppers_.push_back(&c);
        // Checked again because the component may have been removed during its own start.
        if (then_step && !c.removed()) c.update(seconds);
    }
}

void screen::drop_removed() {
    removals_ = 0;
    const auto gone = [](const component* c) { return c->removed(); };
    // The tags first, while their pointers still hold.
    std::erase_if(tagged_, [](const auto& entry) { return entry.second->removed(); });
    std::erase_if(steppers_, gone);
    std::erase_if(animators_, gone);
    // The owning list goes last, since the sweeps above read the objects through plain pointers.
    std::erase_if(components_, [](const attached& c) { return c.object->removed(); });
    // Holds because update_components() runs start_new() to the end of the list before it sweeps,
    // so nothing left here is waiting for its start.
    started_ = components_.size();
}

component* screen::find_component(const std::string& tag) const {
    const auto it = tagged_.find(tag);
    return it == tagged_.end() || it->second->removed() ? nullptr : it->second;
}

void screen::register_action(const std::string& qualified_name, action act) {
    actions_[qualified_name] = std::move(act);
}

bool screen::call(const std::string& qualified_name, const std::string& argument) {
    const auto it = actions_.find(qualified_name);
    if (it == actions_.end()) return false;
    // Copy: the action may register others.
    const action act = it->second;
    act(argument);
    return true;
}

void screen::bind(widget& button, const std::string& qualified_name, std::string argument) {
    bindings_.emplace_back(button.name(), qualified_name);
    // The button keeps the name, not the action, so an action registered later still works; with
    // none registered, the press does nothing.
    button.set_on_press([this, qualified_name, argument = std::move(argument)] { call(qualified_name, argument); });
}

std::vector<std::string> screen::action_names() const {
    std::vector<std::string> names;
    names.reserve(actions_.size());
    for (const auto& [name, act] : actions_) names.push_back(name);
    return names;
}

std::vector<std::string> screen::dead_bindings() const {
    std::vector<std::string> dead;
    for (const auto& [button, act] : bindings_) {
        if (!actions_.contains(act)) dead.push_back(button + " -> " + act);
    }
    return dead;
}

std::string screen::key_binding(key k) const {
    const auto it = keys_.find(k);
    return it == keys_.end() ? std::string() : it->second;
}

// Runs the sequence at once, up to its first wait. The handle is copied before the move and stays
// good when the list grows, because the coroutine frame itself does not move. Finished sequences
// are cleared out here, when a new one starts.
void screen::start(sequence s) {
    if (!s.valid()) return;
    auto handle = s.handle();
    sequences_.push_back(std::move(s));
    std::erase_if(sequences_, [&](const sequence& q) { return q.done() && q.handle() != handle; });
    // Owner and time base must be set before the resume, as the first wait reads both: started at
    // 5.0, a wait of 1.0 is due at 6.0.
    handle.promise().owner = &timeline_;
    handle.promise().time_base = timeline_.now();
    handle.resume();
}

void screen::tween_scale(widget& target, float to_scale, float seconds, easing kind, float delay) {
    tweens_.emplace_back(target, to_scale, seconds, kind, delay);
    if (in_frame_) tweens_.back().begin_in_this_frame();
}

bool screen::advance_moving(float seconds) {
    // Only what moves: a widget whose slide has come to rest leaves the list
    // until a change of its parameter sets it going again.
    if (!sliding_.empty()) {
        std::erase_if(sliding_, [&](widget* w) {
            if (w->advance_animation(seconds)) return false;
            w->listed_ = false;
            return true;
        });
    }
    if (!tweens_.empty()) std::erase_if(tweens_, [&](tween& t) { return !t.advance(seconds); });
    // Cleared only after the tweens have advanced, which closes the frame that begin_frame()
    // opened.
    in_frame_ = false;
    if (!sliding_.empty() || !tweens_.empty()) return true;
    // The components are asked only when no slide or tween is left, since either one already keeps
    // the frames coming.
    return std::any_of(animators_.begin(), animators_.end(), [](const component* c) { return c->animating(); });
}

}  // namespace engine
