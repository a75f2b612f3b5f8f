#include "engine/widget.h"

#include <algorithm>

namespace engine {

const char* to_string(widget_kind kind) {
    switch (kind) {
    case widget_kind::label: return "label";
    case widget_kind::input_field: return "input";
    case widget_kind::dropdown: return "dropdown";
    case widget_kind::button: return "button";
    case widget_kind::image: return "image";
    case widget_kind::sprite: return "sprite";
    case widget_kind::object: return "object";
    }
    return "widget";
}

widget::widget(std::string name, widget_kind kind, rect frame, std::uint64_t* revision)
    : name_(std::move(name)), kind_(kind), frame_(frame), revision_(revision) {}

void widget::set_frame(rect frame) {
    if (frame_ == frame) return;
    frame_ = frame;
    touch();
}

void widget::set_position(vec2 offset) {
    if (position_ == offset) return;
    position_ = offset;
    touch();
}

rect widget::placed_frame() const {
    rect placed = frame_;
    placed.x += position_.x;
    placed.y -= position_.y;
    if (has_slide_) {
        const float t = slide_progress_;
        placed.x += slide_.offset_when_false.x + (slide_.offset_when_true.x - slide_.offset_when_false.x) * t;
        placed.y -= slide_.offset_when_false.y + (slide_.offset_when_true.y - slide_.offset_when_false.y) * t;
    }
    if (scale_ != 1.0f) {
        const float cx = placed.x + placed.w / 2, cy = placed.y + placed.h / 2;
        placed.w *= scale_;
        placed.h *= scale_;
        placed.x = cx - placed.w / 2;
        placed.y = cy - placed.h / 2;
    }
    if (parent_ != nullptr) {
        // Children move with their parent's offsets and slides.
        const rect parent_placed = parent_->placed_frame();
        placed.x += parent_placed.x - parent_->frame_.x;
        placed.y += parent_placed.y - parent_->frame_.y;
    }
    return placed;
}

void widget::set_active(bool active) {
    if (active_ == active) return;
    active_ = active;
    touch();
}

bool widget::visible() const {
    for (const widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->active_ || w->removed_) return false;
    }
    return true;
}

void widget::remove() {
    if (removed_) return;
    removed_ = true;
    touch();
}

void widget::set_text(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    touch();
}

void widget::set_interactable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    touch();
}

void widget::set_color(color c) {
    if (tint_ == c) return;
    tint_ = c;
    touch();
}

void widget::set_alpha(float alpha) {
    if (tint_.a == alpha) return;
    tint_.a = alpha;
    touch();
}

void widget::set_scale(float scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    touch();
}

void widget::set_picture(const std::string& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    touch();
}

void widget::set_options(std::vector<std::string> options) {
    options_ = std::move(options);
    if (selected_ >= static_cast<int>(options_.size())) selected_ = options_.empty() ? -1 : 0;
    if (selected_ < 0 && !options_.empty()) selected_ = 0;
    touch();
}

void widget::select(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size()) || index == selected_) return;
    selected_ = index;
    touch();
}

std::string widget::selected_text() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(options_.size())) return {};
    return options_[static_cast<std::size_t>(selected_)];
}

bool widget::get_bool(const std::string& parameter) const {
    const auto it = parameters_.find(parameter);
    return it != parameters_.end() && it->second;
}

void widget::set_bool(const std::string& parameter, bool value) {
    auto [it, inserted] = parameters_.try_emplace(parameter, value);
    if (!inserted && it->second == value) return;
    it->second = value;
    touch();
}

void widget::set_slide(slide_animation slide) {
    slide_ = std::move(slide);
    has_slide_ = true;
    slide_progress_ = get_bool(slide_.parameter) ? 1.0f : 0.0f;
    parameters_.try_emplace(slide_.parameter, false);
    touch();
}

bool widget::advance_animation(float seconds) {
    if (!has_slide_) return false;
    const float target = get_bool(slide_.parameter) ? 1.0f : 0.0f;
    if (slide_progress_ == target) return false;
    const float step = slide_.seconds > 0 ? seconds / slide_.seconds : 1.0f;
    slide_progress_ = target > slide_progress_ ? std::min(target, slide_progress_ + step)
                                               : std::max(target, slide_progress_ - step);
    touch();
    return slide_progress_ != target;
}

bool widget::pressable() const {
    return kind_ == widget_kind::button && visible() && interactable_;
}

void widget::press() const {
    if (on_press_) on_press_();
}

}  // namespace engine
