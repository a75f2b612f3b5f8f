#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class widget_kind { label, input_field, dropdown, button, image, sprite, object };

const char* to_string(widget_kind kind);

// How a widget looks; set by the screen's layout, not by the rules.
struct widget_style {
    float font_size = 28.0f;
    color text_color{1.0f, 1.0f, 1.0f, 1.0f};
    text_align align = text_align::center;
    bool wrap = true;
    // Buttons, fields and dropdowns draw a plate of this colour behind them.
    color plate{0.16f, 0.14f, 0.12f, 0.92f};
    // The text's colour while the widget is warned (a cost the stores cannot pay).
    color warning_color{0.95f, 0.36f, 0.26f, 1.0f};
    // A picture or panel that keeps clicks from everything under it (a cover
    // over the whole screen); other pictures let them through.
    bool blocks_clicks = false;
};

// What a widget is to the keyboard beyond its kind.
enum class widget_role {
    none,
    // The button that closes the panel it stands on ("Not now", "Cancel",
    // "Close"): Escape presses it, before the screen's way back.
    close,
};

// Two poses of a widget, picked by one boolean parameter of its animator:
// the widget glides to the offset of the pose whose value the parameter has.
struct slide_animation {
    std::string parameter;
    vec2 offset_when_false;
    vec2 offset_when_true;
    float seconds = 0.25f;
};

// One element of a screen. Everything the rules may change is here; the
// renderer reads it, the driver prints it.
class widget {
public:
    // Changes bump *revision when one is given (a screen's widgets share one).
    // A slide set going puts the widget on *sliding, when one is given (the
    // screen's list of what moves), so that only those are advanced.
    widget(std::string name, widget_kind kind, rect frame, std::uint64_t* revision = nullptr,
           std::vector<widget*>* sliding = nullptr);

    const std::string& name() const { return name_; }
    widget_kind kind() const { return kind_; }

    // Layout (canvas units). The anchor is the frame's centre; position() is
    // an offset from it with y pointing up, as the screen designs give it.
    const rect& frame() const { return frame_; }
    void set_frame(rect frame);
    vec2 position() const { return position_; }
    void set_position(vec2 offset);
    // Where the widget stands now on the canvas, parents, slides and scales
    // included: a parent's offsets move its children, and its scale scales
    // them about the parent's anchor.
    rect placed_frame() const;

    widget* parent() const { return parent_; }
    // Refused (false) when it would make the widget its own ancestor.
    bool set_parent(widget* parent);

    // Shown or hidden (the screen object's active flag).
    bool active() const { return active_; }
    void set_active(bool active);
    // Active and every parent active, and not removed.
    bool visible() const;

    bool removed() const { return removed_; }
    void remove();

    const std::string& text() const { return text_; }
    void set_text(const std::string& text);
    // Counts the changes of the text: a view that keeps what it wrote knows
    // whether it still stands.
    std::uint64_t text_writes() const { return text_writes_; }

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);

    // A view's mark that what the widget says cannot be had now (a cost the
    // stores cannot pay): its text is drawn in the style's warning colour.
    // Changes nothing a press does.
    bool warned() const { return warned_; }
    void set_warned(bool warned);

    color tint() const { return tint_; }
    void set_color(color c);
    float alpha() const { return tint_.a; }
    void set_alpha(float alpha);

    float scale() const { return scale_; }
    // Its own scale times its parents': the size it is drawn at.
    float effective_scale() const;
    void set_scale(float scale);

    // Picture name of an image or sprite, resolved by the renderer.
    const std::string& picture() const { return picture_; }
    void set_picture(const std::string& picture);

    // Dropdowns.
    const std::vector<std::string>& options() const { return options_; }
    void set_options(std::vector<std::string> options);
    int selected_index() const { return selected_; }
    void select(int index);
    std::string selected_text() const;

    // Animator parameters.
    bool get_bool(const std::string& parameter) const;
    void set_bool(const std::string& parameter, bool value);
    const std::map<std::string, bool>& parameters() const { return parameters_; }
    void set_slide(slide_animation slide);
    const slide_animation* slide() const { return has_slide_ ? &slide_ : nullptr; }
    // Advances the slide towards its target pose; true while still moving.
    bool advance_animation(float seconds);
    // Whether the slide is on its way to the other pose.
    bool sliding() const { return has_slide_ && slide_progress_ != (slide_target_ ? 1.0f : 0.0f); }

    widget_style& style() { return style_; }
    const widget_style& style() const { return style_; }

    // Whether a click on it stops here: what a player works with (buttons,
    // fields, lists) and a picture that blocks clicks. A picture drawn over
    // a button (a plate, a marker, a glow) never keeps it from being pressed.
    bool catches_clicks() const;

    widget_role role() const { return role_; }
    void set_role(widget_role role) { role_ = role; }

    // Buttons: what pressing calls.
    void set_on_press(std::function<void()> on_press) { on_press_ = std::move(on_press); }
    bool pressable() const;
    void press() const;

private:
    friend class screen;  // takes a widget off its list once its slide has come to rest

    // Maps layout coordinates inside this widget to the canvas: p -> origin + factor * p.
    struct placement {
        float factor = 1.0f;
        vec2 origin;
    };
    placement placement_on_canvas() const;
    vec2 offset() const;  // position and slide, y pointing down
    void touch() {
        if (revision_ != nullptr) ++*revision_;
    }
    void list_if_sliding();

    std::string name_;
    widget_kind kind_;
    rect frame_;
    std::uint64_t* revision_;
    std::vector<widget*>* sliding_list_;
    bool listed_ = false;  // on *sliding_list_
    vec2 position_;
    widget* parent_ = nullptr;
    bool active_ = true;
    bool removed_ = false;
    std::string text_;
    std::uint64_t text_writes_ = 0;
    bool interactable_ = true;
    bool warned_ = false;
    color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    float scale_ = 1.0f;
    std::string picture_;
    std::vector<std::string> options_;
    int selected_ = -1;
    std::map<std::string, bool> parameters_;
    bool has_slide_ = false;
    slide_animation slide_;
    float slide_progress_ = 0.0f;  // 0 at the false pose, 1 at the true pose
    bool slide_target_ = false;    // the slide's parameter, kept beside the map
    widget_style style_;
    widget_role role_ = widget_role::none;
    std::function<void()> on_press_;
};

// A view's writes to a widget it looked up, which may be null: the lookup
// has reported a widget the screen lacks.
inline void write(widget* w, const std::string& text) {
    if (w != nullptr) w->set_text(text);
}
inline void show(widget* w, bool shown) {
    if (w != nullptr) w->set_active(shown);
}
inline void warn(widget* w, bool warned) {
    if (w != nullptr) w->set_warned(warned);
}

}  // namespace engine
