#include "engine/host.h"

namespace engine {

host::host(platform::http_client& http, platform::log& log) : log_(log), timeline_(http) {}

host::~host() {
    current_.reset();
    kept_.clear();
}

void host::register_screen(const std::string& name, screen_builder builder) { builders_[name] = std::move(builder); }

bool host::has_screen(const std::string& name) const { return builders_.contains(name); }

void host::load_screen(const std::string& name) { pending_ = name; }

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
    current_ = std::make_unique<screen>(name, timeline_);
    it->second(*current_);
    current_->start_components();
    return true;
}

component& host::keep(const std::string& tag, std::unique_ptr<component> object) {
    for (auto& [t, kept] : kept_) {
        if (t == tag) {
            kept = std::move(object);
            return *kept;
        }
    }
    kept_.emplace_back(tag, std::move(object));
    kept_.back().second->start();
    return *kept_.back().second;
}

component* host::find_kept(const std::string& tag) const {
    for (const auto& [t, kept] : kept_) {
        if (t == tag) return kept.get();
    }
    return nullptr;
}

void host::queue_press(const std::string& widget_name) { presses_.push_back(widget_name); }

void host::frame(double now) {
    const double seconds = now > timeline_.now() ? now - timeline_.now() : 0.0;
    timeline_.set_now(now);
    const float dt = static_cast<float>(seconds);

    if (current_) {
        auto presses = std::move(presses_);
        presses_.clear();
        for (const auto& name : presses) {
            if (widget* w = current_->find(name); w != nullptr && w->pressable()) w->press();
        }
    }
    timeline_.resume_finished_requests();
    timeline_.resume_due_timers();
    if (current_) current_->update_components(dt);
    for (auto& [tag, kept] : kept_) kept->update(dt);
    animating_ = current_ && current_->advance_animations(dt);
}

}  // namespace engine
