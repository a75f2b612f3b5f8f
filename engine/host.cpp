#include "engine/host.h"

#include <algorithm>
#include <utility>

namespace engine {

host::host(platform::http_client& http, platform::log& log) : log_(log), timeline_(http, log) {
    // The objects kept across screens that answer keys, in the order kept.
    keyboard_.listen([this] {
        std::vector<key_listener*> listeners;
        for (const kept_object& kept : kept_) {
            if (auto* l = dynamic_cast<key_listener*>(kept.object.get())) listeners.push_back(l);
        }
        return listeners;
    });
}

host::~host() {
    current_.reset();
    kept_.clear();
    retired_.clear();
}

void host::register_screen(const std::string& name, screen_builder builder) {
    builders_[name] = std::move(builder);
}

bool host::has_screen(const std::string& name) const {
    return builders_.contains(name);
}

void host::load_screen(const std::string& name) {
    pending_ = name;
}

bool host::apply_pending_load() {
    if (!pending_) return false;
    const std::string name = std::move(*pending_);
    pending_.reset();
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        log_.warning("There is no screen named \"" + name + "\"");
        return false;
    }
    // The old screen, with everything it owns, goes before the new one is
    // built: its message panel and sequences must not outlive it.
    current_.reset();
    presses_.clear();
    keys_.clear();
    keyboard_.reset();
    scroll_ = {};
    current_ = std::make_unique<screen>(name, timeline_);
    ++generation_;
    it->second(*current_);
    for (const auto& dead : current_->dead_bindings()) {
        layout_fault("The screen \"" + name + "\" has a button bound to no action: " + dead);
    }
    current_->start_components();
    report_missing_widgets();
    return true;
}

void host::layout_fault(const std::string& fault) {
    if (layout_fault_) {
        layout_fault_(fault);
    } else {
        log_.warning(fault);
    }
}

void host::report_new_missing_widgets() {
    for (const auto& missing : current_->take_missing_widgets()) {
        layout_fault("The screen \"" + current_->name() + "\" has no widget \"" + missing + "\" that a view needs");
    }
}

void host::keep_object(const std::string& tag, std::unique_ptr<component> object, bool steps) {
    component& kept = *object;
    const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const kept_object& k) { return k.tag == tag; });
    if (it == kept_.end()) {
        kept_.push_back({tag, std::move(object), steps});
    } else {
        // The one replaced may be the one whose frame step asked for this: it
        // goes once the frame is over.
        if (in_frame_) retired_.push_back(std::move(it->object));
        it->object = std::move(object);
        it->steps = steps;
    }
    kept_step_ = std::any_of(kept_.begin(), kept_.end(), [](const kept_object& k) { return k.steps; });
    kept.start_once();
}

component* host::find_kept(const std::string& tag) const {
    for (const kept_object& kept : kept_) {
        if (kept.tag == tag) return kept.object.get();
    }
    return nullptr;
}

void host::queue_scroll(vec2 delta) {
    scroll_.x += delta.x;
    scroll_.y += delta.y;
    if (input_listener_ != nullptr) input_listener_->scrolled(delta);
}

void host::queue_press(const std::string& widget_name) {
    presses_.push_back(widget_name);
    if (input_listener_ != nullptr) input_listener_->pressed(widget_name);
}

void host::set_pointer_held(bool held) {
    if (held != pointer_held_ && input_listener_ != nullptr) input_listener_->pointer_held(held);
    pointer_held_ = held;
}

bool host::type_text(const std::string& widget_name, const std::string& text) {
    widget* w = current_ ? current_->find(widget_name) : nullptr;
    if (w == nullptr) return false;
    w->set_text(text);
    if (input_listener_ != nullptr) input_listener_->typed(widget_name, text);
    return true;
}

bool host::choose(const std::string& widget_name, int index) {
    widget* w = current_ ? current_->find(widget_name) : nullptr;
    if (w == nullptr) return false;
    w->select(index);
    if (input_listener_ != nullptr) input_listener_->chose(widget_name, index);
    return true;
}

void host::queue_key(key k) {
    keys_.push_back(k);
    if (input_listener_ != nullptr) input_listener_->keyed(k);
}

void host::press_key(key k) {
    if (current_ && !pending_) keyboard_.press(*current_, k);
}

void host::frame(double now) {
    in_frame_ = true;
    const double seconds = now > timeline_.now() ? now - timeline_.now() : 0.0;
    timeline_.set_now(now);
    const float dt = static_cast<float>(seconds);

    if (current_) {
        current_->begin_frame();
        // Most frames bring no input: nothing is moved or freed for them.
        if (!presses_.empty()) {
            auto presses = std::move(presses_);
            presses_.clear();
            for (const auto& name : presses) {
                if (widget* w = current_->find(name); w != nullptr && w->pressable()) w->press();
            }
        }
        // Once a key has asked for another screen, the keys after it were
        // pressed looking at a screen that is going: they go nowhere.
        if (!keys_.empty()) {
            for (const key k : std::exchange(keys_, {})) {
                if (pending_) break;
                keyboard_.press(*current_, k);
            }
        }
        current_->set_scroll_input(std::exchange(scroll_, vec2{}));
        current_->set_pointer_held(pointer_held_);
    }
    timeline_.resume_finished_requests();
    timeline_.resume_due_timers();
    if (current_) current_->update_components(dt);
    // Only those with a frame step of their own; each was started when kept.
    // A frame step may keep another object: index, do not iterate.
    if (kept_step_) {
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            if (kept_[i].steps) kept_[i].object->update(dt);
        }
    }
    if (!retired_.empty()) retired_.clear();
    animating_ = current_ && current_->advance_animations(dt);
    report_missing_widgets();
    in_frame_ = false;
}

}  // namespace engine
