/*
 * Holds a widget's state and works out from it where the widget stands, whether it shows and what
 * a press does. Setters of plain values return early when nothing differs and otherwise go through
 * touch(), so the shared revision does not move for a repeated write. Placement, scale and
 * visibility are not stored but computed by walking up the parents, which relies on set_parent
 * keeping that chain free of loops. A slide is started by set_bool, which lists the widget, and is
 * then carried on by advance_animation frame by frame.
 */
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

widget::widget(std::string name, widget_kind kind, rect frame, std::uint64_t* revision, std::vector<widget*>* sliding)
    : name_(std::move(name)), kind_(kind), frame_(frame), revision_(revision), sliding_list_(sliding) {}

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

vec2 widget::offset() const {
    vec2 d{position_.x, -position_.y};
    if (has_slide_) {
        const float t = slide_progress_;
        // Blends the two poses by progress. The y part is subtracted because poses point up and
        // the canvas down: from y 0 to y 100 at half progress, the widget stands 50 higher.
        d.x += slide_.offset_when_false.x + (slide_.offset_when_true.x - slide_.offset_when_false.x) * t;
        d.y -= slide_.offset_when_false.y + (slide_.offset_when_true.y - slide_.offset_when_false.y) * t;
    }
    return d;
}

widget::placement widget::placement_on_canvas() const {
    // Own part: move by the offsets, then scale about the moved anchor.
    const vec2 anchor{frame_.x + frame_.w / 2, frame_.y + frame_.h / 2};
    const vec2 d = offset();
    // The origin is chosen so that the anchor lands on anchor + d whatever the scale. With anchor
    // 100, offset 10 and scale 2 it is -90, and 2 * 100 - 90 = 110.
    placement own{scale_, {anchor.x + d.x - scale_ * anchor.x, anchor.y + d.y - scale_ * anchor.y}};
    if (parent_ == nullptr) return own;
    const placement outer = parent_->placement_on_canvas();
    // Own placement first, the parent's after it: outer.origin + outer.factor * (own.origin +
    // own.factor * p), multiplied out.
    return {outer.factor * own.factor,
            {outer.origin.x + outer.factor * own.origin.x, outer.origin.y + outer.factor * own.origin.y}};
}

rect widget::placed_frame() const {
    const placement p = placement_on_canvas();
    return {p.origin.x + p.factor * frame_.x, p.origin.y + p.factor * frame_.y, p.factor * frame_.w,
            p.factor * frame_.h};
}

float widget::effective_scale() const {
    float s = 1.0f;
    for (const widget* w = this; w != nullptr; w = w->parent_) s *= w->scale_;
    return s;
}

bool widget::set_parent(widget* parent) {
    // Climbs from the proposed parent; meeting this widget there would close a loop, and the walks
    // up the parents would never end. A null parent skips the climb and detaches the widget.
    for (const widget* w = parent; w != nullptr; w = w->parent_) {
        if (w == this) return false;
    }
    if (parent_ == parent) return true;
    parent_ = parent;
    touch();
    return true;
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
    // Counted only on a real change, so shown_text, which compares this number, composes again
    // only when other text has been written over its own.
    ++text_writes_;
    touch();
}

void widget::set_interactable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    touch();
}

void widget::set_warned(bool warned) {
    if (warned_ == warned) return;
    warned_ = warned;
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
    // An index that still fits is kept, even if another option now stands there. One past the end
    // falls back to the first: 4 with three options becomes 0, and with none it becomes -1.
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
    // A parameter set for the first time counts as a change even when it is false, hence the check
    // on inserted.
    if (!inserted && it->second == value) return;
    it->second = value;
    touch();
    if (has_slide_ && parameter == slide_.parameter) {
        slide_target_ = value;
        list_if_sliding();
    }
}

void widget::set_slide(slide_animation slide) {
    slide_ = std::move(slide);
    has_slide_ = true;
    // The widget is put at rest in the pose its parameter already names, so giving it a slide
    // starts no movement. A parameter not set yet reads as false.
    slide_target_ = get_bool(slide_.parameter);
    slide_progress_ = slide_target_ ? 1.0f : 0.0f;
    parameters_.try_emplace(slide_.parameter, false);
    touch();
}

void widget::list_if_sliding() {
    // The listed_ flag keeps a widget that turns round in mid-slide from being pushed a second
    // time.
    if (sliding_list_ == nullptr || listed_ || !sliding()) return;
    listed_ = true;
    sliding_list_->push_back(this);
}

bool widget::advance_animation(float seconds) {
    if (!has_slide_) return false;
    const float target = slide_target_ ? 1.0f : 0.0f;
    if (slide_progress_ == target) return false;
    // At 0.25 seconds for the slide, a frame of 0.05 covers a fifth of the way. Clamping to the
    // target below makes progress equal it exactly, which the tests for rest depend on.
    const float step = slide_.seconds > 0 ? seconds / slide_.seconds : 1.0f;
    slide_progress_ =
        target > slide_progress_ ? std::min(target, slide_progress_ + step) : std::max(target, slide_progress_ - step);
    touch();
    return slide_progress_ != target;
}

bool widget::catches_clicks() const {
    switch (kind_) {
        case widget_kind::button:
        case widget_kind::input_field:
        case widget_kind::dropdown: return true;
        case widget_kind::image:
        case widget_kind::sprite:
        case widget_kind::label:
        case widget_kind::object: return style_.blocks_clicks;
    }
    return false;
}

bool widget::pressable() const {
    return kind_ == widget_kind::button && visible() && interactable_;
}

void widget::press() const {
    // Calling an empty std::function would throw, so a button without a handler does nothing.
    // pressable() is not consulted here.
    if (on_press_) on_press_();
}

}  // namespace engine
