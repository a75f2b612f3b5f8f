#pragma once
#include "engine/geometry.h"
#include "widgets/colours.h"

namespace durnhollow {

// How a widget of a layout looks, where it differs from the widget's defaults.
// The modifiers return a changed copy: look::text(26).left().in(palette::dim_ink).
struct widget_look {
    float font_size = 0.0f;  // 0: the widget's default
    engine::text_align align = engine::text_align::center;
    engine::color tint{1.0f, 1.0f, 1.0f, 1.0f};  // images: a plain colour without a picture
    engine::color text_color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::color plate{0.16f, 0.14f, 0.12f, 0.92f};  // buttons, fields and dropdowns
    float scale = 1.0f;                               // a group scales its children with it
    bool hidden = false;

    constexpr widget_look left() const { return aligned(engine::text_align::left); }
    constexpr widget_look right() const { return aligned(engine::text_align::right); }
    constexpr widget_look aligned(engine::text_align a) const {
        widget_look l = *this;
        l.align = a;
        return l;
    }
    // Text of this colour.
    constexpr widget_look in(engine::color colour) const {
        widget_look l = *this;
        l.text_color = colour;
        return l;
    }
    // A button's, field's or dropdown's plate of this colour.
    constexpr widget_look on(engine::color colour) const {
        widget_look l = *this;
        l.plate = colour;
        return l;
    }
};

// The looks the screens share, so that every screen reads as one game.
namespace look {

// Text in the game's ink (centred unless a modifier says otherwise).
constexpr widget_look text(float size) {
    return {.font_size = size, .text_color = palette::ink};
}
// The dimmer text of a caption over a value.
constexpr widget_look caption(float size) {
    return text(size).in(palette::dim_ink);
}
// White text, the widget's own colour: titles and the menus' buttons.
constexpr widget_look plain(float size) {
    return {.font_size = size};
}
// A button that acts.
constexpr widget_look order(float size) {
    return text(size).on(palette::order_plate);
}
// A button that goes to another screen, in white.
constexpr widget_look menu(float size) {
    return plain(size).on(palette::menu_plate);
}
// A field to type into or a dropdown.
constexpr widget_look field(float size) {
    return text(size).on(palette::field_plate);
}
// An image of one plain colour.
constexpr widget_look tinted(engine::color colour) {
    return {.tint = colour};
}

}  // namespace look

}  // namespace durnhollow
