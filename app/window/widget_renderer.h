#pragma once
#include <cfloat>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/window/canvas_view.h"
#include "app/window/font_set.h"
#include "app/window/picture_cache.h"
#include "app/window/widget_boxes.h"
#include "engine/host.h"
#include "engine/widget.h"
#include "platform/settings_store.h"

struct ImDrawList;

namespace durnhollow {

// Draws the current screen with ImGui draw lists, in the order of its
// widgets, on the canvas fitted into the window; and turns clicks into
// presses. A click goes to the topmost widget under the pointer that takes
// clicks (buttons, fields, lists and images, as UI images catch clicks):
// what is drawn over a button shields it. Sprites, labels and objects let
// clicks through. The interface scale of the settings grows the text within
// the boxes the layout gives: a text that no longer fits wraps or takes the
// largest size that does, never smaller than at 100 %, and the boxes stay
// where they are, so nothing that stood apart comes to overlap.
class widget_renderer {
public:
    static constexpr engine::color bar_color{0.027f, 0.031f, 0.039f, 1.0f};
    static constexpr engine::color canvas_color{0.075f, 0.08f, 0.09f, 1.0f};
    static constexpr engine::color warning_color{0.62f, 0.08f, 0.07f, 0.96f};
    // The ring around the widget the keyboard works on.
    static constexpr engine::color focus_color{1.0f, 0.80f, 0.30f, 1.0f};

    widget_renderer(engine::host& host, picture_cache& pictures, const font_set& fonts,
                    const platform::settings_store& settings);

    // One frame's drawing and input, between the window's begin and render.
    // A non-empty warning is shown as a red banner at the top of the screen,
    // below its resource bar, which the player needs to read meanwhile.
    void draw(engine::vec2 window_size, const std::string& warning);

    // A text field is being edited or a list is open: keep drawing.
    bool interacting() const;

    // The texts of the shown screen as last drawn; none when the screen has
    // changed since.
    const text_extents* drawn_texts() const;

    // The pictures the screen shows as it stands, to be read ahead of its
    // first frame.
    static std::vector<std::string> pictures_shown(const engine::screen& s);

private:
    struct text_style {
        float pixels;  // at the interface scale

        engine::color color;
        engine::text_align align;
        bool wrap;
        bool bold;
        float padding;  // window units on each side
        bool shadow;
        // The tallest a single line may stand, which may be over the box's
        // height: as tall as at 100 %, no taller.
        float one_line_height = FLT_MAX;
        // The size at 100 %: a text that must shrink at a larger scale is
        // never set smaller than it was there.
        float base_pixels = 0.0f;
    };
    // A widget's type size at 100 % and at the interface scale.
    float base_pixels(const engine::widget& w) const;
    float scaled_pixels(const engine::widget& w) const { return base_pixels(w) * interface_scale_; }

    void handle_clicks(const engine::screen& s, const engine::widget* top);
    // Wheel turns and drags go to the screen as scroll input (canvas units).
    void handle_scroll();

    void draw_image(ImDrawList& dl, const engine::widget& w, const engine::rect& r);
    void draw_label(ImDrawList& dl, const engine::widget& w, const engine::rect& r);
    void draw_button(ImDrawList& dl, const engine::widget& w, const engine::rect& r, const engine::widget* top);
    // Whether a click on its middle reaches it, nothing catching clicks over it.
    bool under_pointer_reach(const engine::widget& w) const;
    void draw_input(engine::widget& w, const engine::rect& r);
    void draw_dropdown(engine::widget& w, const engine::rect& r);
    // Draws the text fitted into r and, given a name, records what it took.
    void draw_text(ImDrawList& dl, const std::string& text, const engine::rect& r, const text_style& style,
                   const std::string& name = {});
    void record(const std::string& name, float width, float height, float pixels);
    // A field's or a list's type size: at the interface scale as far as its
    // one line (shown) has room, and never below 100 %.
    float field_pixels(const engine::widget& w, const engine::rect& r, const std::string& shown) const;
    void record_line(const engine::widget& w, const std::string& shown, float pixels);
    void draw_warning(ImDrawList& dl, const std::string& warning, const engine::screen* s);
    // The keyboard's focus moved: a field it lands on is edited at once, one
    // it leaves stops being edited.
    void follow_focus();
    void draw_focus_ring(ImDrawList& dl);

    engine::host& host_;
    picture_cache& pictures_;
    const font_set& fonts_;
    const platform::settings_store& settings_;
    canvas_view view_;
    float interface_scale_ = 1.0f;  // this frame's, as a factor
    text_extents drawn_;
    std::uint64_t drawn_generation_ = 0;
    std::uint64_t shown_generation_ = 0;  // the host's screen generation drawn last
    std::string pressed_;                 // the button the pointer went down on
    struct field {
        std::string buffer;
        bool editing = false;
    };
    std::map<std::string, field> fields_;  // text fields, by widget name
    std::string focus_followed_;           // the keyboard's focus, as last seen
    std::string focus_to_edit_;            // the field to start editing when next drawn
};

}  // namespace durnhollow
