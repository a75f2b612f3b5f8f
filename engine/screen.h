#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/easing.h"
#include "engine/key.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/widget.h"

namespace engine {

class scheduler;

// A loaded screen: its widgets, its components, the sequences and tweens it
// started. Destroying the screen ends all of them.
class screen {
public:
    using action = std::function<void(const std::string& argument)>;

    screen(std::string name, scheduler& timeline);
    ~screen();
    screen(const screen&) = delete;
    screen& operator=(const screen&) = delete;

    const std::string& name() const { return name_; }

    // Layout.
    widget& add(const std::string& name, widget_kind kind, rect frame, widget* parent = nullptr);
    // Null when the screen has no such widget, or it was removed.
    widget* find(const std::string& name) const;
    // Also removed ones; for the driver's inspection.
    widget* find_any(const std::string& name) const;
    // A view's lookup of a widget its layout must have. Null when the screen
    // never had one of that name, which is a layout fault (see
    // take_missing_widgets), as when it was removed since, which is none.
    widget* need(const std::string& name);
    // The names looked up by need() that the screen has no widget of, each
    // once a screen, since the last call.
    std::vector<std::string> take_missing_widgets();
    bool has_missing_widgets() const { return !missing_unreported_.empty(); }
    const std::vector<std::unique_ptr<widget>>& widgets() const { return widgets_; }
    // The shown widget a click at this canvas point reaches (the last added
    // of those that catch clicks there), or null.
    widget* topmost_at(vec2 canvas_point) const;

    // Components, in the order their steps run.
    template <typename T, typename... Args>
    T& attach(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        owned->removals_ = &removals_;
        if constexpr (has_own_animating<T>) animators_.push_back(owned.get());
        components_.push_back({std::move(owned), has_own_frame_step<T>});
        return ref;
    }
    // One the rest of the game finds by tag (the screen's message panel):
    // each screen, and so each game, has its own.
    template <typename T, typename... Args>
    T& attach_as(const std::string& tag, Args&&... args) {
        T& ref = attach<T>(std::forward<Args>(args)...);
        tagged_[tag] = &ref;
        return ref;
    }
    // Null when no component of this screen carries the tag, or it was removed.
    component* find_component(const std::string& tag) const;
    void start_components();
    // Only the started components with a frame step of their own are
    // visited, in the order they were attached; one attached since the last
    // frame is started before its first frame step, after all of those.
    // Most frames attach and remove nothing: nothing more is walked for them.
    void update_components(float seconds) {
        const std::size_t stepping = steppers_.size();
        for (std::size_t i = 0; i < stepping; ++i) {
            component& c = *steppers_[i];
            if (!c.removed()) c.update(seconds);
        }
        if (started_ < components_.size()) start_new(true, seconds);
        if (removals_ != 0) drop_removed();
    }

    // Handler actions, by "class.method", and buttons bound to them.
    void register_action(const std::string& qualified_name, action act);
    bool call(const std::string& qualified_name, const std::string& argument);
    void bind(widget& button, const std::string& qualified_name, std::string argument = {});
    // "button -> class.method" for every binding whose action no component
    // registered: a dead button. Checked once the screen is built.
    std::vector<std::string> dead_bindings() const;
    // For tools that play the screen (the random player): every action
    // registered, and every binding as button and action.
    std::vector<std::string> action_names() const;
    const std::vector<std::pair<std::string, std::string>>& bindings() const { return bindings_; }
    // A key of this screen's own that presses a button, as a click on it
    // would (the map's tabs by number, a row's page turns); empty when none.
    void bind_key(key k, std::string button) { keys_[k] = std::move(button); }
    std::string key_binding(key k) const;

    // Timed sequences owned by this screen.
    void start(sequence s);

    // Tweens owned by this screen.
    void tween_scale(widget& target, float to_scale, float seconds, easing kind, float delay = 0.0f);
    // A frame begins: tweens made from here on begin in this frame, so the
    // time before it (a whole idle wait, say) is not theirs to run.
    void begin_frame() { in_frame_ = true; }
    // Advances tweens and slide animations; true while anything still moves
    // or a component wants frames to keep coming.
    bool advance_animations(float seconds) {
        if (!sliding_.empty() || !tweens_.empty() || !animators_.empty()) return advance_moving(seconds);
        in_frame_ = false;
        return false;
    }

    // Bumped by every visible change of any widget.
    std::uint64_t revision() const { return revision_; }

    // The wheel turns and drags of this frame, in canvas units; zero when none.
    vec2 scroll_input() const { return scroll_input_; }
    void set_scroll_input(vec2 delta) { scroll_input_ = delta; }
    // Whether the pointer is held down this frame: a drag goes on while it is.
    bool pointer_held() const { return pointer_held_; }
    void set_pointer_held(bool held) { pointer_held_ = held; }

private:
    struct attached {
        std::unique_ptr<component> object;
        bool steps;
    };
    // Starts, in order, those attached since the last call: with
    // `then_step`, each runs its first frame step right after its start.
    void start_new(bool then_step, float seconds);
    void drop_removed();
    bool advance_moving(float seconds);

    std::string name_;
    scheduler& timeline_;
    std::uint64_t revision_ = 0;
    vec2 scroll_input_{};
    bool pointer_held_ = false;
    std::vector<std::unique_ptr<widget>> widgets_;
    std::vector<widget*> sliding_;  // the widgets whose slide is under way
    std::unordered_map<std::string, widget*> by_name_;
    std::vector<attached> components_;
    std::size_t started_ = 0;            // components_ before this are started
    std::vector<component*> steppers_;   // the started ones with a frame step, in order
    std::vector<component*> animators_;  // those with a say in whether frames keep coming
    std::uint32_t removals_ = 0;         // components removed since the last frame step
    std::unordered_map<std::string, component*> tagged_;
    std::map<std::string, action> actions_;
    std::vector<std::pair<std::string, std::string>> bindings_;  // button, action
    std::map<key, std::string> keys_;                            // key, button
    std::set<std::string> missing_;                              // reported once each
    std::vector<std::string> missing_unreported_;
    std::vector<sequence> sequences_;
    std::vector<tween> tweens_;
    bool in_frame_ = false;  // between begin_frame() and advance_animations()
};

}  // namespace engine
