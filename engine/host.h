#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input_listener.h"
#include "engine/key.h"
#include "engine/keyboard.h"
#include "engine/scheduler.h"
#include "engine/screen.h"
#include "platform/http_client.h"
#include "platform/log.h"

namespace engine {

// Runs the frames: owns the current screen, the screens it can load, the
// objects kept across screens and the timeline every sequence waits on.
class host {
public:
    using screen_builder = std::function<void(screen&)>;

    host(platform::http_client& http, platform::log& log);
    ~host();
    host(const host&) = delete;
    host& operator=(const host&) = delete;

    void register_screen(const std::string& name, screen_builder builder);
    // Hears of every fault in a screen's layout: a button bound to an action
    // that no component registers, a widget a view needs that the screen
    // lacks (each once). By default a warning in the log.
    void on_layout_fault(std::function<void(const std::string&)> report) { layout_fault_ = std::move(report); }
    bool has_screen(const std::string& name) const;

    // Asks for a screen; it replaces the current one at the next safe point
    // (between frames), so that nothing running is destroyed under itself.
    void load_screen(const std::string& name);
    // Carries out a pending load now. Call only between frames.
    bool apply_pending_load();
    screen* current() const { return current_.get(); }
    // Counts the screens loaded: a new screen may stand where the old one
    // stood, so whoever keeps state per screen keys it on this, not on the
    // address.
    std::uint64_t screen_generation() const { return generation_; }

    // Objects kept across screen changes, found by tag.
    template <typename T>
    T& keep(const std::string& tag, std::unique_ptr<T> object) {
        T& kept = *object;
        keep_object(tag, std::move(object), has_own_frame_step<T>);
        return kept;
    }
    component* find_kept(const std::string& tag) const;

    // Input: a press made while drawing is carried out at the next frame.
    void queue_press(const std::string& widget_name);
    // Input: a wheel turn or a drag, in canvas units (x to the right, y
    // down), handed to the current screen for the next frame.
    void queue_scroll(vec2 delta);
    // Input: a key, carried out at the next frame on the screen shown then.
    // One pressed while a screen change is pending goes nowhere: it was meant
    // for a screen that is on its way out.
    void queue_key(key k);
    // A key between frames (the driver, the tests): on the current screen
    // now, or nowhere while a screen change is pending.
    void press_key(key k);
    // The widget the keyboard works on, or null.
    widget* focused() const { return current_ ? keyboard_.focused(*current_) : nullptr; }
    // Whether the pointer is held down now (a drag may be under way).
    void set_pointer_held(bool held);
    // Input: text typed into a field, an option chosen from a list, on the
    // current screen, at once. False when the screen has no such widget.
    bool type_text(const std::string& widget_name, const std::string& text);
    bool choose(const std::string& widget_name, int index);
    // Hears every input above; null for none.
    void set_input_listener(input_listener* listener) { input_listener_ = listener; }

    // One frame at the given time (seconds since the app started): input,
    // finished requests, due waits, frame steps, animations.
    void frame(double now);
    double now() const { return timeline_.now(); }
    // True while a tween or slide is moving: the window keeps drawing.
    bool animating() const { return animating_; }

    scheduler& timeline() { return timeline_; }

private:
    struct kept_object {
        std::string tag;
        std::unique_ptr<component> object;
        bool steps;
    };
    void keep_object(const std::string& tag, std::unique_ptr<component> object, bool steps);
    void layout_fault(const std::string& fault);
    void report_missing_widgets() {
        if (current_ && current_->has_missing_widgets()) report_new_missing_widgets();
    }
    void report_new_missing_widgets();

    platform::log& log_;
    scheduler timeline_;
    std::map<std::string, screen_builder> builders_;
    std::unique_ptr<screen> current_;
    std::optional<std::string> pending_;
    std::vector<kept_object> kept_;
    bool kept_step_ = false;                           // whether any kept object has a frame step
    std::vector<std::unique_ptr<component>> retired_;  // replaced during this frame
    bool in_frame_ = false;
    std::vector<std::string> presses_;
    std::vector<key> keys_;
    keyboard keyboard_;
    vec2 scroll_{};
    bool pointer_held_ = false;
    input_listener* input_listener_ = nullptr;
    std::function<void(const std::string&)> layout_fault_;
    bool animating_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
